// The spawners the players' state routines call (attack_objects.h).
#include "games/tallowmere/program/attacks/attack_common.h"
#include "games/tallowmere/program/attacks/attack_objects.h"
#include "games/tallowmere/program/machine/m68k_flags.h"

namespace tallowmere {

namespace {

// A slot of the player's pool with the fields every spawner writes: active,
// the type word, the owner's number and the owner; 0 when the pool is empty
// (carry set, nothing written).
uint32_t take(uint32_t p, uint16_t type, bool counted) {
    const uint32_t a = attack_take_for(p, type);
    if (a != 0 && counted) obj_set_b(p, atp::kAttacksAlive, obj_b(p, atp::kAttacksAlive) + 1u);
    return a;
}

}  // namespace

void spawn_attack_type0() {
    const uint32_t p = M68kRegs.A0;
    if (const uint32_t a = take(p, 0, true)) {
        obj_set_b(a, obj::flip, obj_b(p, atp::kFacing));
        obj_set_b(a, atk::kByte100, obj_b(p, atp::kClass) - 2u);
    }
}

void spawn_attack_type4() {
    const uint32_t p = M68kRegs.A0;
    if (const uint32_t a = take(p, 4, true)) obj_set_w(a, atk::kWord102, 7);
}

void spawn_attack_type8() {
    const uint32_t p = M68kRegs.A0;
    if (const uint32_t a = take(p, 8, true)) obj_set_b(a, atk::kByte100, obj_b(p, atp::kWeapon));
}

void spawn_attack_type28() { take(M68kRegs.A0, 28, false); }

}  // namespace tallowmere
