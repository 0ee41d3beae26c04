// The shared movement of the enemy groups: motion steps, drift, exit tests,
// the clear sweep, the terrain probe, the path step and the aiming routines.
#include "games/pellam/program/enemies/object_motion.h"

#include "games/pellam/program/enemies/enemy_paths.h"
#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/core/object_scripts.h"
#include "games/pellam/program/core/objects.h"
#include "games/pellam/program/core/routine.h"

namespace pellam {

namespace {

// Moves the record in cpu.x and decides when it has to change action. The heading picks a
// five-byte row of the record's motion table, and move_by_row adds it to the 24-bit X and 16-bit
// Y. Exit tests and the clear check free nothing themselves; they rewrite action and step, and the
// group's runner acts on that at the next pass. Aiming goes from tr_heading_to_target through
// tr_aim_classify and tr_divide8 to a heading rule, with results handed on in cpu.a, cpu.b and the
// mem.aim_ fields.
constexpr int kRowBytes = 5;

// The exit action and step of a group: the low byte of the screen X at or
// above the limit sends the record there.
void exit_test(uint8_t limit, uint8_t action, uint8_t step) {
    // With limit 248 the low byte matches screen X 248..255 on the right and -8..-1 on the left,
    // where -8 wraps to 0xFFF8.
    if (static_cast<uint8_t>(screen_x16()) >= limit) {
        cpu.x[obj::kAction] = action;
        cpu.x[obj::kAction + 1] = step;
    }
}

}  // namespace

uint16_t screen_x16() { return static_cast<uint16_t>(be16(cpu.x + obj::kX) - be16(mem.camera_x)); }

void start_script(const uint8_t* script) {
    // A null script keeps the running animation and its delay, so callers can pass on a failed
    // table lookup.
    if (script == nullptr) return;
    set_ref_field(cpu.x + obj::kAnim, script);
    cpu.x[obj::kAnimDelay] = 0;
    tr_anim_step();
}

void move_by_row(const uint8_t* row) {
    uint8_t* r = cpu.x;
    const unsigned low = be16(r + obj::kX + 1) + be16(row + 1);
    set_be16(r + obj::kX + 1, static_cast<uint16_t>(low));
    // row[0] is the sign extension of the X addend, 0xFF for a leftward step, and the carry of the
    // low word joins it here. Without either one, X would jump by 256 pixels when crossing such a
    // boundary.
    r[obj::kX] = static_cast<uint8_t>(r[obj::kX] + row[0] + (low >> 16));
    set_be16(r + obj::kY, static_cast<uint16_t>(be16(r + obj::kY) + be16(row + 3)));
}

void tr_move_heading() {
    move_by_row(ref_field(cpu.x + obj::kMotion) + kRowBytes * cpu.x[obj::kHeading]);
    tr_anim_step();
}

void tr_move_heading_scrolled() {
    // `motion` holds two 4-byte references: the scrolling table, the held one.
    const uint8_t* pair = ref_field(cpu.x + obj::kMotion);
    const uint8_t* table = ref_field(pair + (mem.scroll_mode == 0 ? 0 : 4));
    move_by_row(table + kRowBytes * cpu.x[obj::kHeading]);
    tr_anim_step();
}

void tr_move_heading_hit() {
    const uint8_t* table = ref_field(cpu.x + obj::kMotion);
    // The second set of five rows starts 25 bytes on.
    if (cpu.x[obj::kFlag3] != 0) table += 5 * kRowBytes;
    move_by_row(table + kRowBytes * cpu.x[obj::kHeading]);
    tr_anim_step();
}

void tr_move_heading_from_one() {
    const uint8_t h = cpu.x[obj::kHeading];
    // This table has no row for heading 0, so h - 1 would point before its start.
    if (h == 0) return;
    move_by_row(ref_field(cpu.x + obj::kMotion) + kRowBytes * (h - 1));
}

void tr_drift_with_scroll() {
    if (mem.scroll_mode != 0) return;
    uint8_t* r = cpu.x;
    const unsigned low = be16(r + obj::kX + 1) + kScrollSpeed;
    set_be16(r + obj::kX + 1, static_cast<uint16_t>(low));
    r[obj::kX] = static_cast<uint8_t>(r[obj::kX] + (low >> 16));
}

void tr_exit_wave_a() { exit_test(248, 5, 2); }
void tr_exit_wave_b() { exit_test(249, 2, 2); }
void tr_exit_wave_c() { exit_test(248, 4, 2); }
void tr_exit_wave_f() { exit_test(248, 6, 2); }
void tr_exit_wave_e() { exit_test(248, 6, 2); }
void tr_exit_large_shot() { exit_test(248, 3, 2); }
void tr_exit_wave_g() { exit_test(248, 4, 2); }

void tr_exit_wave_c_low() {
    if (cpu.x[obj::kY] >= 248) {
        cpu.x[obj::kAction] = 4;
        cpu.x[obj::kAction + 1] = 2;
    }
}

void tr_clear_check() {
    if (mem.clear_request == 0) return;
    const uint16_t v = static_cast<uint16_t>(screen_x16() - 8);
    // One unsigned comparison covers screen X 8 to 240: 240 - 8 = 232 passes, while 5 - 8 wraps to
    // 65533 and fails. 0xFF00 is action 255, step 0.
    if (v < 233) set_be16(cpu.x + obj::kAction, 0xFF00);
}

void tr_terrain_probe() {
    const uint8_t* r = cpu.x;
    const uint8_t c = static_cast<uint8_t>(be16(r + obj::kX) + 8 - be16(mem.camera_x)) >> 3;
    const unsigned ring = (c + mem.map_column) & (kTerrainRingColumns - 1);
    const uint8_t y = r[obj::kY];
    // Each column has 4 bytes, one bit per 8 pixels of Y. Y 100 reads byte 1 with mask 0x80 >> 4 =
    // 0x08.
    const uint8_t bits = mem.terrain_ring[4 * ring + ((y >> 6) & 3)];
    const uint8_t mask = static_cast<uint8_t>(0x80 >> ((y >> 3) & 7));
    if ((bits & mask) == 0) {
        cpu.carry = 0;
        return;
    }
    // Y offsets 0 and 1 within a 16-pixel block wrap to 254 and 255 and are rejected. Otherwise
    // the correction brings the offset to 7: Y 105 has offset 9, so k = 7, b = -2 and the
    // corrected Y is 103.
    const uint8_t k = static_cast<uint8_t>((y & 15) - 2);
    if (k >= 15) {
        cpu.carry = 0;
        return;
    }
    cpu.b = static_cast<uint8_t>(5 - k);
    cpu.carry = 1;
}

void tr_terrain_follow() {
    tr_terrain_probe();
    if (cpu.carry) {
        cpu.x[obj::kY] = static_cast<uint8_t>(cpu.x[obj::kY] + cpu.b);
        return;
    }
    set_be16(cpu.x + obj::kAction, 0x0400);
}

void tr_path_step() {
    uint8_t* r = cpu.x;
    // An entry with delay n holds its heading for n further calls before the next entry is read.
    if (r[obj::kWavePathDelay] != 0) {
        --r[obj::kWavePathDelay];
        return;
    }
    const uint8_t* entry = ref_field(r + obj::kWavePath);
    if (entry == nullptr) return;
    r[obj::kHeading] = entry[0];
    r[obj::kWavePathDelay] = entry[1];
    start_script(path_figure(entry));
    set_ref_field(r + obj::kWavePath, entry + 2);
}

// Bitwise division of a by b, with the quotient left in a and the remainder in b: 100 by 30 gives
// 3 and 10. A divisor of 0 doesn't fail; it gives quotient 255 and the dividend as remainder.
void tr_divide8() {
    const unsigned divisor = cpu.b;
    unsigned a = cpu.a;
    unsigned r = 0;
    bool less = false;
    for (int i = 0; i < 8; ++i) {
        const unsigned k = (r >> 7) & 1;
        r = ((r << 1) | ((a >> 7) & 1)) & 0xFF;
        a = ((a << 1) & 0xFF) + 1;
        less = r < divisor + k;
        if (less) {
            a -= 1;
            r = (r - k) & 0xFF;
        } else {
            r = (r - divisor - k) & 0xFF;
        }
    }
    cpu.a = static_cast<uint8_t>(a);
    cpu.b = static_cast<uint8_t>(r);
    cpu.carry = less ? 1 : 0;
}

void tr_aim_classify() {
    const uint8_t* own = cpu.x;
    const uint8_t* target = cpu.y;
    mem.aim_quadrant = 0;
    uint16_t dx = static_cast<uint16_t>(be16(target + obj::kX) - be16(own + obj::kX));
    // Adds 2 to the quadrant for a target at smaller X; the Y test below adds 1 for smaller Y.
    // Both distances are made positive for the division.
    if (be16(target + obj::kX) < be16(own + obj::kX)) {
        dx = static_cast<uint16_t>(-dx);
        mem.aim_quadrant = 2;
    }
    uint8_t dy = static_cast<uint8_t>(target[obj::kY] - own[obj::kY]);
    if (target[obj::kY] < own[obj::kY]) {
        dy = static_cast<uint8_t>(-dy);
        ++mem.aim_quadrant;
    }
    mem.aim_dy = dy;
    mem.aim_dx = static_cast<uint8_t>(dx);
    cpu.a = dy;
    cpu.b = static_cast<uint8_t>(dx);
    tr_divide8();
    mem.aim_remainder = cpu.b;
    const uint8_t q = cpu.a;
    // A steeper line gives a larger quotient of dy by dx; with dx 0 it is 255, class 4.
    if (q >= 6) {
        mem.aim_class = 4;
    } else if (q >= 2) {
        mem.aim_class = 3;
    } else {
        // dy 40 over dx 100 leaves remainder 40, and 20 < 40 gives class 1. dy 90 over dx 60
        // leaves 30, and 45 is not below 30, so class 2.
        mem.aim_class = (dy >> 1) < mem.aim_remainder ? 1 : 2;
    }
}

namespace {

// Heading by quadrant: the target's X and Y not smaller; X not smaller and Y
// smaller; X smaller and Y not smaller; both smaller.
void heading_quadrant0() { cpu.x[obj::kHeading] = static_cast<uint8_t>(17 - mem.aim_class); }
// Classes 1 to 4 give headings 2 to 5 here and 8 down to 5 in quadrant 3, so the steepest lines of
// both meet at 5; quadrants 0 and 2 meet at 13.
void heading_quadrant1() { cpu.x[obj::kHeading] = static_cast<uint8_t>(1 + mem.aim_class); }
void heading_quadrant2() { cpu.x[obj::kHeading] = static_cast<uint8_t>(9 + mem.aim_class); }
void heading_quadrant3() { cpu.x[obj::kHeading] = static_cast<uint8_t>(9 - mem.aim_class); }

const Routine kHeadingRules[4] = {heading_quadrant0, heading_quadrant1, heading_quadrant2, heading_quadrant3};

}  // namespace

void tr_heading_to_target() {
    cpu.y = ref_field(cpu.x + obj::kTarget);
    // Without a target the old heading stays.
    if (cpu.y == nullptr) return;
    tr_aim_classify();
    tr_dispatch(kHeadingRules, mem.aim_quadrant);
}

}  // namespace pellam
