#include "games/morevant/program/combat/group_slots.h"

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/program/combat/combat_flags.h"
#include "games/morevant/program/combat/hit_scans.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/runtime/cells.h"

namespace morevant {

void xr_alloc_group_a_slot() {
    *reg_x.w &= 0x00FF;
    *reg_y.w &= 0x00FF;
    const uint8_t top = cells::b(kReservedSlotsTop);
    *reg_y.w = top;
    if ((top & 0x80) != 0) return set_n(true);
    cells::b(kReservedSlotsTop) = static_cast<uint8_t>(top - 2);
    *reg_x.w = cells::w(kReservedSlots + top);
    set_n((*reg_x.w & 0x8000) != 0);
}

void xr_alloc_group_b_slot() {
    uint32_t slot = kGroupBFirstSlot;
    for (uint32_t i = 0; i < kGroupBSlots; ++i, slot += kObjectSlotBytes) {
        if (obj::at(slot, obj::kState) != 0) continue;
        *reg_x.w = static_cast<uint16_t>(slot);
        // A count that would go below 0 disagrees with the state bytes: the
        // caller gives up (N set), so the count is left as it stands.
        uint8_t& free = cells::b(kGroupBFree);
        const uint8_t lowered = static_cast<uint8_t>(free - 1);
        if ((lowered & 0x80) != 0) return set_n(true);
        free = lowered;
        return set_n(false);
    }
    *reg_x.w = static_cast<uint16_t>(slot);
    set_n(true);
}

}  // namespace morevant
