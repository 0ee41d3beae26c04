// The hit check of an object: its box against the 30 player-attack slots,
// then against the three players, and the box overlap both tests use.
#include "games/tallowmere/program/hits/hit_check.h"

#include "games/tallowmere/program/hits/hit_tables.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/objects/game_object.h"

namespace tallowmere {

namespace {

// Decides each time what an object has touched and leaves the answer in D2 and in the object's hit
// result word. obj_hit_check walks the attack slots first and turns to the players only while D2
// is still 0, so a struck object does not also touch a player in that pass. The tests it calls
// share its registers: A0 the object, A1 its box, A2 the other party. A test that misses ends in
// hit_none, which zeroes D2 so that the loop goes on.
constexpr int kPlayerAttackSlotCount = 30;

// One axis: P at its position plus offset against Q; passes when the
// distance is at most the sum of the half-sizes.
bool axis_overlaps(uint16_t p_pos, int16_t p_off, int16_t p_half, uint16_t q_pos, int16_t q_off, int16_t q_half) {
    // One unsigned compare covers both sides of the range, since a distance below -r wraps to a
    // large value. With r = 8, d = -5 gives 3 <= 16 and passes, d = 9 gives 17 and fails, d = -9
    // gives 0xFFFF and fails; a distance of exactly r still counts.
    const auto d = static_cast<uint16_t>((p_pos + p_off) - (q_pos + q_off));
    const auto r = static_cast<uint16_t>(p_half + q_half);
    return static_cast<uint16_t>(d + r) <= static_cast<uint16_t>(2 * r);
}

HitBox box_at(uint32_t entry) {
    return {static_cast<int16_t>(m68k_read_w(entry)),     static_cast<int16_t>(m68k_read_w(entry + 2)),
            static_cast<int16_t>(m68k_read_w(entry + 4)), static_cast<int16_t>(m68k_read_w(entry + 6)),
            static_cast<int16_t>(m68k_read_w(entry + 8)), static_cast<int16_t>(m68k_read_w(entry + 10))};
}

void result_from_d2() { m68k_flags_logic_w(static_cast<uint32_t>(M68kRegs.D2)); }

}  // namespace

bool hit_boxes_overlap(uint32_t p, uint32_t p_box, bool p_mirror, uint32_t q, uint32_t q_box, bool q_mirror) {
    // Both entries must be nonzero results of hit_box_entry, as box_at reads twelve bytes without
    // a check.
    const HitBox a = box_at(p_box), b = box_at(q_box);
    if (!axis_overlaps(obj_w(p, obj::z_pixel), a.depth_offset, a.depth_half, obj_w(q, obj::z_pixel), b.depth_offset,
                       b.depth_half))
        return false;
    const auto ax = static_cast<int16_t>(p_mirror ? -a.x_offset : a.x_offset);
    const auto bx = static_cast<int16_t>(q_mirror ? -b.x_offset : b.x_offset);
    if (!axis_overlaps(obj_w(p, obj::x_pixel), ax, a.x_half, obj_w(q, obj::x_pixel), bx, b.x_half)) return false;
    return axis_overlaps(obj_w(p, obj::y_pixel), a.height_offset, a.height_half, obj_w(q, obj::y_pixel),
                         b.height_offset, b.height_half);
}

void obj_hit_check() {
    const uint32_t o = M68kRegs.A0;
    M68kRegs.D2 = 0;
    const uint8_t flags = obj_b(o, obj::hit_flags);
    const uint32_t own = hit_box_entry(obj_w(o, obj::hitbox));
    if (flags != 0 && own != 0) {
        M68kRegs.A1 = own;
        if ((flags & hit::kAgainstAttacks) != 0) {
            for (int i = 0; i < kPlayerAttackSlotCount; ++i) {
                const uint32_t attack = a5_address(static_cast<uint16_t>(kPlayerAttackSlots + kObjectBytes * i));
                if (obj_b(attack, obj::active) == 0) continue;
                // The registers are loaded anew for each slot because the test and the reactions
                // behind it work on them.
                M68kRegs.A0 = o;
                M68kRegs.A1 = own;
                M68kRegs.A2 = attack;
                hit_test_attack();
                if (M68kRegs.D2 != 0) break;
            }
        }
        if (M68kRegs.D2 == 0 && (flags & hit::kAgainstPlayers) != 0) {
            for (int n = 0; n < kPlayerCount; ++n) {
                M68kRegs.A0 = o;
                M68kRegs.A1 = own;
                M68kRegs.A2 = a5_address(static_cast<uint16_t>(kPlayerRecord1 + kPlayerRecordBytes * n));
                // The player's number goes into bits 8-9 before the test, and contact adds its
                // bits below: player index 1 touched gives 0x140.
                M68kRegs.D2 = 0x100 * n;
                hit_test_player();
                if (M68kRegs.D2 != 0) break;
            }
        }
    }
    M68kRegs.A0 = o;
    // Written on every path, so an object with no flags or no box gets 0 and not its last result.
    obj_set_w(o, obj::hit_result, static_cast<uint32_t>(M68kRegs.D2));
    result_from_d2();
}

void hit_test_attack() {
    const uint32_t attack = M68kRegs.A2;
    const uint32_t box = hit_box_entry(obj_w(attack, obj::hitbox));
    // A spent attack has its hit flags at 0, so it is passed over here for later objects.
    if (obj_b(attack, obj::hit_flags) == 0 || box == 0) {
        hit_none();
        return;
    }
    M68kRegs.A3 = box;
    if (!hit_boxes_overlap(attack, box, obj_b(attack, obj::hit_mirror) != 0, M68kRegs.A0, M68kRegs.A1,
                           obj_b(M68kRegs.A0, obj::hit_mirror) != 0)) {
        hit_none();
        return;
    }
    hit_register();
    result_from_d2();
}

void hit_none() {
    M68kRegs.D2 = 0;
    m68k_flags_logic_w(0);
}

}  // namespace tallowmere
