// What the player-attack objects share (attack_common.h).
#include "games/tallowmere/program/attacks/attack_common.h"

#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/objects/animation.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/sound/sound_rings.h"

namespace tallowmere {

namespace {
constexpr M68kRoutine kTake[kPlayerCount] = {obj_alloc_pa1, obj_alloc_pa2, obj_alloc_pa3};
constexpr M68kRoutine kFree[kPlayerCount] = {obj_free_pa1, obj_free_pa2, obj_free_pa3};
}  // namespace

uint32_t attack_owner(uint32_t a) {
    const uint32_t owner = obj_l(a, atk::kOwner);
    for (int n = 0; n < kPlayerCount; ++n)
        if (owner == a5_address(static_cast<uint16_t>(kPlayerRecord1 + kPlayerRecordBytes * n))) return owner;
    // An owner number of 4 gives 4 % 3 = 1, the second player's record.
    const int n = obj_b(a, atk::kOwnerNumber) % kPlayerCount;
    return a5_address(static_cast<uint16_t>(kPlayerRecord1 + kPlayerRecordBytes * n));
}

bool owner_playing(uint32_t a) {
    const uint32_t p = attack_owner(a);
    return obj_b(p, atp::kActive) != 0 && obj_b(p, atp::kRoutine) == 2;
}
bool owner_standing(uint32_t a) {
    const uint32_t p = attack_owner(a);
    // Wider than owner_playing: routine bytes 0 to 3 pass here, where that test accepts 2 alone.
    return obj_b(p, atp::kActive) != 0 && obj_b(p, atp::kRoutine) < 4;
}

bool attack_slot_take(int n) {
    kTake[n % kPlayerCount]();
    // The pool routine answers through the carry flag, so it must be read before anything else can
    // change it.
    return m68k_cc();
}

uint32_t attack_take_for(uint32_t p, uint16_t type) {
    // A1 is saved because the pool routine returns its slot there; a failed take must leave the
    // caller's A1 as it was.
    const uint32_t a1 = M68kRegs.A1;
    if (!attack_slot_take(obj_b(p, atp::kNumber))) {
        M68kRegs.A1 = a1;
        M68kRegs.C = 1;
        return 0;
    }
    const uint32_t a = M68kRegs.A1;
    obj_set_b(a, obj::active, 1);
    obj_set_w(a, obj::type, type);
    obj_set_b(a, atk::kOwnerNumber, obj_b(p, atp::kNumber));
    obj_set_l(a, atk::kOwner, p);
    M68kRegs.C = 0;
    return a;
}

void attack_release(uint32_t a) {
    with_attack(a, kFree[obj_b(a, atk::kOwnerNumber) % kPlayerCount]);
}

void attack_end(uint32_t a) {
    const uint32_t p = attack_owner(a);
    const uint8_t alive = obj_b(p, atp::kAttacksAlive);
    // The count is an unsigned byte, so taking 1 from 0 would store 255; the test above prevents
    // that.
    if (alive != 0) obj_set_b(p, atp::kAttacksAlive, alive - 1u);
    attack_release(a);
}

uint8_t attack_map_attr(uint32_t a) {
    // The map routine takes its position in the low words of D0 and D1 and answers in D2. None of
    // the three is restored here, so a caller that needs them must save them.
    m68k_set_low_w(M68kRegs.D0, obj_w(a, obj::x_pixel));
    m68k_set_low_w(M68kRegs.D1, obj_w(a, obj::z_pixel));
    with_attack(a, stage_map_attr);
    return m68k_low_b(M68kRegs.D2);
}

void attack_shadow_by_map(uint32_t a) { obj_set_b(a, obj::shadow, attack_map_attr(a) >= 4 ? 0 : 1); }

void attack_sound(uint16_t code) {
    // The whole of D0 is put back afterwards, so a caller can play a sound in the middle of
    // register work.
    const int32_t d0 = M68kRegs.D0;
    m68k_set_low_w(M68kRegs.D0, code);
    sound_command_push();
    M68kRegs.D0 = d0;
}

void attack_move_x(uint32_t a, int16_t velocity) {
    // A velocity of 256 is one pixel a call, as 256 x 256 = 0x10000; 896 is 3.5 pixels. Widening
    // to 32 bits first keeps the sign, so a negative velocity moves left.
    obj_set_l(a, obj::x, obj_l(a, obj::x) + static_cast<uint32_t>(static_cast<int32_t>(velocity) * 256));
}

void attack_place_at(uint32_t a, uint32_t from) {
    // Just the whole-pixel words are copied; a fraction already in the slot's position stays.
    obj_set_w(a, obj::x_pixel, obj_w(from, obj::x_pixel));
    obj_set_w(a, obj::y_pixel, obj_w(from, obj::y_pixel));
    obj_set_w(a, obj::z_pixel, obj_w(from, obj::z_pixel));
}

}  // namespace tallowmere
