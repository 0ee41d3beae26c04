// Wave H's handler tables, the rush and the weave.
#include "games/pellam/program/enemies/wave_h.h"

#include "games/pellam/data/flyer_looks.h"
#include "games/pellam/program/enemies/group_runner.h"
#include "games/pellam/program/enemies/object_motion.h"
#include "games/pellam/program/core/object_scripts.h"
#include "games/pellam/program/enemies/shared_object_routines.h"

namespace pellam {

const uint8_t half_wave[128] = {
    0x00, 0x06, 0x0D, 0x13, 0x19, 0x1F, 0x26, 0x2C, 0x32, 0x28, 0x3E, 0x44, 0x4A, 0x50, 0x56, 0x5C,
    0x62, 0x68, 0x6D, 0x73, 0x79, 0x7E, 0x84, 0x89, 0x8E, 0x93, 0x99, 0x9E, 0xA2, 0xA7, 0xAC, 0xB1,
    0xB5, 0xB9, 0xBE, 0xC2, 0xC6, 0xCA, 0xCE, 0xD1, 0xD5, 0xD8, 0xDC, 0xDF, 0xE2, 0xE5, 0xE7, 0xEA,
    0xED, 0xEF, 0xF1, 0xF3, 0xF5, 0xF7, 0xF8, 0xFA, 0xFB, 0xFC, 0xFD, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF,
    0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFD, 0xFC, 0xFB, 0xFA, 0xF8, 0xF7, 0xF5, 0xF3, 0xF1, 0xEF, 0xED,
    0xEA, 0xE7, 0xE5, 0xE2, 0xDF, 0xDC, 0xD8, 0xD5, 0xD1, 0xCE, 0xCA, 0xC6, 0xC2, 0xBE, 0xB9, 0xB5,
    0xB1, 0xAC, 0xA7, 0xA2, 0x9E, 0x99, 0x93, 0x8E, 0x89, 0x84, 0x7E, 0x79, 0x73, 0x6D, 0x68, 0x62,
    0x5C, 0x56, 0x50, 0x4A, 0x44, 0x3E, 0x38, 0x32, 0x2C, 0x26, 0x1F, 0x19, 0x13, 0x0D, 0x06, 0x03,
};

namespace {

constexpr int kHeadings = 9;

// Rows {X high-byte addend, 16-bit X addend, 16-bit Y addend}, 1/256 pixel.
constexpr uint8_t kRush[kHeadings * 5] = {
    0x00, 0x00, 0x8D, 0x00, 0x00,  // 0
    0x00, 0x02, 0x8D, 0x00, 0x00,  // 1
    0x00, 0x01, 0xF7, 0xFE, 0x96,  // 2
    0x00, 0x00, 0x8D, 0xFE, 0x00,  // 3
    0xFF, 0xFF, 0x27, 0xFE, 0x96,  // 4
    0xFF, 0xFE, 0x8D, 0x00, 0x00,  // 5
    0xFF, 0xFF, 0x23, 0x01, 0x6A,  // 6
    0x00, 0x00, 0x8D, 0x02, 0x00,  // 7
    0x00, 0x01, 0xF7, 0x01, 0x6A,  // 8
};
// Signed 24-bit X steps: heading 1 +0x11A, heading 5 -0x8D.
constexpr uint8_t kWeave[kHeadings * 3] = {
    0, 0, 0, 0x00, 0x01, 0x1A, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0x73, 0, 0, 0, 0, 0, 0, 0, 0, 0,
};

// The flight scripts of headings 1 and 5: 0xB7, 0xB8, 0xB9, 0xB8, 2 calls each.
const uint8_t kFlight1[] = {0xB7, 0x8F, 1, 0xB8, 0x8F, 1, 0xB9, 0x8F, 1, 0xB8, 0x8F, 0x81, 12};
const uint8_t kFlight5[] = {0xB7, 0xCF, 1, 0xB8, 0xCF, 1, 0xB9, 0xCF, 1, 0xB8, 0xCF, 0x81, 12};

// The scratch area the weave multiplies in; param_stack points just past it.
uint8_t g_param_area[4];

void start_end(const uint8_t* const (&scripts)[2]) {
    start_script(pick(scripts, field(obj::kOwner)));
    field(obj::kTimer2) = 32;
    set_step(1);
}

void h_destroyed();
void h_action0();
void h_action1();
void h_action2();
void h_action3();

void h_start();
void h_wait();
void h_end_start() { start_end(looks::kWaveHEnd); }
void h_end_count() {
    if (--field(obj::kTimer2) != 0) {
        tr_anim_step();
        return;
    }
    set_step(2);
}
void h_end_vanish() {
    field(obj::kState) = 0xFF;
    set_step(3);
}
void h_free() { explode_free(mem.live_h); }
void h_end_bonus() { start_end(looks::kWaveHEndBonus); }
void h_rush_start();
void h_rush();
void h_weave_start();
void h_weave();

const Routine kDestroyedSteps[] = {tr_destroyed_begin, tr_nothing, tr_destroyed_show, tr_nothing};
const Routine kAction0[] = {h_start, h_wait};
const Routine kAction1[] = {h_end_start, h_end_count, h_end_vanish, h_free, h_end_bonus};
const Routine kAction2[] = {h_rush_start, h_rush};
const Routine kAction3[] = {h_weave_start, h_weave};
const Routine kTableH[] = {h_destroyed, h_action0, h_action1, h_action2, h_action3};

void h_destroyed() {
    run_step(kDestroyedSteps, 4);
    tr_wave_h_view_check();
}
void h_action0() { run_step(kAction0, 2); }
void h_action1() { run_step(kAction1, 5); }
void h_action2() { run_step(kAction2, 2); }
void h_action3() { run_step(kAction3, 2); }

unsigned heading() { return field(obj::kHeading); }

void h_start() {
    set_ref_field(cpu.x + obj::kMotion, kRush);
    // Heading 5 enters from the right; every other heading flies heading 1's
    // figure (a generator only places 1 or 5).
    start_script(heading() == 5 ? kFlight5 : kFlight1);
    field(obj::kWavePathDelay) = 0;  // +35: the weave half
    ++mem.live_h;
    set_step(1);
    h_wait();
}

void h_wait() {
    if (field(obj::kTimer) == 0) {
        field(obj::kState) = 1;
        set_action(2, 0);
        return;
    }
    --field(obj::kTimer);
    if (mem.scroll_mode == 0) tr_drift_with_scroll();
}

void h_rush_start() {
    field(obj::kTimer) = 16;
    set_step(1);
    h_rush();
}

// The rush motion step by the heading, then one animation step; a heading
// past the table moves nothing.
void rush_move() {
    if (heading() < kHeadings) move_by_row(kRush + 5 * heading());
    tr_anim_step();
}

void h_rush() {
    rush_move();
    if (--field(obj::kTimer) != 0) return;
    set_ref_field(cpu.x + obj::kMotion, kWeave);
    set_action(3, 0);
}

void h_weave_start() {
    field(32) = 48;
    set_be16(cpu.x + obj::kGoalX, 0);
    set_step(1);
    h_weave();
}

void h_weave() {
    tr_weave_step();
    tr_anim_step();
    tr_wave_h_view_check();
}

}  // namespace

void tr_mul16() {
    const uint32_t p = static_cast<uint32_t>(be16(cpu.u)) * be16(cpu.u + 2);
    set_be16(cpu.u, static_cast<uint16_t>(p >> 16));
    set_be16(cpu.u + 2, static_cast<uint16_t>(p));
}

void tr_weave_step() {
    uint8_t* r = cpu.x;
    // 1. X by the weave table.
    if (r[obj::kHeading] < kHeadings) {
        const uint8_t* step = kWeave + 3 * r[obj::kHeading];
        const unsigned low = be16(r + obj::kX + 1) + be16(step + 1);
        set_be16(r + obj::kX + 1, static_cast<uint16_t>(low));
        r[obj::kX] = static_cast<uint8_t>(r[obj::kX] + step[0] + (low >> 16));
    }
    // 2. The phase; each time it passes bit 15 the other half begins.
    uint16_t phase = static_cast<uint16_t>(be16(r + obj::kGoalX) + kWeaveStep);
    if (phase & 0x8000) {
        phase &= 0x7FFF;
        r[obj::kWavePathDelay] ^= 1;
    }
    set_be16(r + obj::kGoalX, phase);
    // 3. s x amplitude through the multiply on the parameter stack.
    const uint8_t s = half_wave[r[obj::kGoalX] & 0x7F];
    uint8_t* const param_stack = g_param_area + 4;
    cpu.u = param_stack;
    cpu.u -= 2;
    set_be16(cpu.u, s);
    cpu.u -= 2;
    set_be16(cpu.u, static_cast<uint16_t>(r[32] << 8));
    tr_mul16();
    const uint16_t high = be16(cpu.u);
    cpu.u += 4;
    const uint8_t o = static_cast<uint8_t>(high);
    // 4. Above or below the centre.
    r[obj::kY] = static_cast<uint8_t>(r[obj::kWavePathDelay] == 1 ? r[obj::kTimer2] - o : r[obj::kTimer2] + o);
}

void tr_wave_h_view_check() {
    if (static_cast<uint8_t>(screen_x16()) >= 248) set_action(1, 2);
}

void tr_wave_h_frame() { run_group(mem.wave_h, kWaveH, kTableH, 5, nullptr); }

}  // namespace pellam
