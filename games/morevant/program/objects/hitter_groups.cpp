/*
 * Empties the player's hitter slots. Group B is wiped byte by byte with its free count set back in
 * one go, while group A slots go back one at a time through the release routine, which keeps list
 * and type counts in step.
 */
#include "games/morevant/program/objects/hitter_groups.h"

#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/spawning.h"

namespace morevant {

namespace {

uint32_t group_b_slot(int i) { return kGroupBFirst + kObjectSlotBytes * static_cast<uint32_t>(i); }

}  // namespace

void xr_clear_group_b() {
    cells::b(kGroupBFree) = kGroupBSlots;
    cells::b(0x14E7) = 0;
    for (int i = 0; i < kGroupBSlots; ++i)
        for (uint32_t k = 0; k < kObjectSlotBytes; ++k) cells::b(group_b_slot(i) + k) = 0;
}

void xr_clear_player_hitters() {
    if (cells::b(0x14F7) == 0)
        xr_clear_group_b();
    else
        cells::b(0x14F7) = 0;
    const uint16_t d = *reg_d;
    for (int k = 1; k <= 10; ++k) {
        const uint32_t s = obj::slot(k);
        // State 0 means free; releasing such a slot would lower its type's count again.
        if (obj::at(s, obj::kState) == 0) continue;
        *reg_a.w = static_cast<uint16_t>(s);
        xr_free_slot_to_group_a_list();
        obj::at(s, obj::kState) = 0;
    }
    *reg_d = d;
}

}  // namespace morevant
