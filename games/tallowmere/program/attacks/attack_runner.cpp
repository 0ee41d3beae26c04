// The player-attack list's runner and type table (attack_objects.h).
#include "games/tallowmere/program/attacks/attack_common.h"
#include "games/tallowmere/program/attacks/attack_objects.h"
#include "shell/platform/debug_print.h"

namespace tallowmere {

namespace {

const M68kRoutine kTypes[] = {forward_shot_update, straight_shot_update, weapon_attack_update,
                              bolt_update,         fountain_update,      falling_rock_update,
                              burst_column_update, body_hit_area_update, forward_shot_update};
constexpr uint16_t kTypeEntries = sizeof kTypes / sizeof kTypes[0];

// A type word past the table or between its entries: the slot goes back to
// its player's pool.
void unknown_type(uint32_t a) {
    debug_printf("player attacks: type %u has no handler (slot %08X): freed\n", obj_w(a, obj::type), a);
    attack_release(a);
}

}  // namespace

void player_attacks_run() {
    const int32_t d7 = M68kRegs.D7;
    for (int i = 0; i < kPlayerAttackSlotCount; ++i) {
        const uint32_t a = a5_address(static_cast<uint16_t>(kPlayerAttackSlots + kObjectBytes * i));
        if (obj_b(a, obj::active) == 0) continue;
        const uint16_t type = obj_w(a, obj::type);
        M68kRegs.D7 = kPlayerAttackSlotCount - 1 - i;
        if (type % 4 != 0 || type / 4 >= kTypeEntries)
            unknown_type(a);
        else
            with_attack(a, kTypes[type / 4]);
    }
    M68kRegs.D7 = d7;
}

}  // namespace tallowmere
