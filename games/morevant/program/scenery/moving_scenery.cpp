/*
 * Moves scenery from tasks that keep their state in shared cells and pause between steps with
 * sleep. A wave swing has its record at D and changes the 32-bit layer pair at kLayerPair + X; the
 * two cycles shift 24-bit offsets counted from kSceneryGroups; the angle swing changes the angle
 * cells and rebuilds the matrix after each step. Where an xr_ routine takes register arguments, it
 * passes them to a plain function in the unnamed namespace, which the tasks call directly.
 */
#include "games/morevant/program/scenery/moving_scenery.h"

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/port/tasks/system_tasks.h"
#include "games/morevant/port/video/video_state.h"
#include "games/morevant/program/player/player_hits.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/scenery/rotating_playfield.h"

namespace morevant {

namespace {

constexpr uint32_t kPlayerX = 0x045B, kPlayerY = 0x045E, kPlayerDown = 0x14D1, kScrollY = 0x15E1,
                   kLowerLimit = 0x19E8, kLayerPair = 0x1736, kTrackedScroll = 0x1737, kLineOffset = 0x1EAE,
                   kHitCounters = 0x1EE6, kAngle = 0x1F2B, kMatrixAngle = 0x1F2D, kRotationOn = 0x1F2F;
constexpr uint32_t kLiftRequests = 0x0087, kLiftSeen = 0x0089, kLiftCounter = 0x0088, kLiftActed = 0x008A,
                   kAngleSteps = 0x0085;

void sleep(uint32_t frames) { system_task_wait(1, frames); }
uint8_t& field(uint32_t offset) { return cells::b(*reg_d + offset); }
uint16_t field_w(uint32_t offset) { return cells::w(*reg_d + offset); }
uint32_t velocity() { return cells::dw(*reg_d + kWaveVelocity); }
void set_velocity(uint32_t v) { cells::set_dw(*reg_d + kWaveVelocity, v); }

// The high byte of the step is cleared because step_up and step_down read it as a word. Phase 14
// with an addend of 5 wraps to 3.
uint8_t wave_init() {
    const uint8_t phase = static_cast<uint8_t>((field(kWavePhase) + field(kWavePhaseAdd)) & 15);
    const uint8_t i = cells::rom_b(0, kWavePhaseTable + phase);
    set_velocity(0);
    field(kWaveStep) = cells::rom_b(0, kWaveSteps + i);
    field(kWaveStep + 1) = 0;
    return i;
}

// With bit 0 of kWaveHold set, i passes through and the tracking words stay as they are. Otherwise
// i becomes bit 0 of the phase, which then selects the limit in step_up. A tracked scroll of 0x100
// gives 0x3B4.
uint8_t track(uint8_t i) {
    if ((field(kWaveHold) & 1) != 0) return i;
    i = static_cast<uint8_t>(field_w(kWavePhase) & 1);
    const uint16_t a = static_cast<uint16_t>(0x2B4 - cells::w(kTrackedScroll) + 0x200);
    cells::set_w(*reg_d + kWaveTracked, a);
    cells::set_w(*reg_d + kWaveChange, a - field_w(kWavePrevious));
    cells::set_w(*reg_d + kWavePrevious, a);
    return i;
}

// C: the limit reached; i kept as the tracked value leaves it.
bool step_up(uint8_t& i) {
    i = track(i);
    const uint32_t v = velocity() - field_w(kWaveStep);
    set_velocity(v);
    // Three ROM bytes from kWaveLimits + i form the low 24 bits under a top byte of 0xFF, so the
    // limit is negative: 00, 80, FE give 0xFFFE8000. The comparison is unsigned; a step of 0
    // leaves the velocity at 0 and counts as reached at once.
    const uint32_t limit = (static_cast<uint32_t>(0xFF00 | (cells::rom_w(0, kWaveLimitBytes + i) & 0xFF)) << 16) +
                           cells::rom_w(0, kWaveLimits + i);
    const bool c = limit >= v;
    // Z from the high word of the difference, C from the comparison.
    const uint16_t high = static_cast<uint16_t>((limit - v) >> 16);
    cells::set_nz16(high);
    cells::set_carry(c);
    return c;
}

bool step_down(uint8_t& i) {
    i = track(i);
    const uint32_t v = velocity() + field_w(kWaveStep);
    set_velocity(v);
    cells::set_nz16(v >> 16);
    return (v & 0x80000000u) != 0;
}

void apply(uint32_t x, bool add) {
    const uint32_t pair = kLayerPair + x;
    cells::set_dw(pair, add ? cells::dw(pair) + velocity() : cells::dw(pair) - velocity());
}

// The velocity falls from 0 to the limit, then climbs until it is no longer negative. It is
// applied before each step, so the first frame moves nothing and the value that ends the swing is
// not applied.
void swing(bool add) {
    const uint16_t x = *reg_x.w;
    uint8_t i = wave_init();
    do {
        sleep(1);
        apply(x, add);
    } while (!step_up(i));
    bool negative;
    do {
        sleep(1);
        apply(x, add);
        negative = step_down(i);
    } while (negative);
    *reg_x.w = x;
}

// Steps are three-byte little-endian numbers and the sum is cut to 24 bits, so a step of 0xFFFF00
// moves a group back by 0x100.
void move_group(uint32_t x, uint32_t y) {
    const uint32_t group = kSceneryGroups + x;
    const uint32_t step = cells::rom_b(0, kScenerySteps + y) | cells::rom_b(0, kScenerySteps + y + 1) << 8 |
                          static_cast<uint32_t>(cells::rom_b(0, kScenerySteps + y + 2)) << 16;
    cells::set_l(group, (cells::l(group) + step) & 0xFFFFFF);
}

// C clear: the player inside box `box` with group g's counter at 0.
bool box_touched(uint8_t g, uint32_t box) {
    // box_hit raises this counter, so a box that has struck is passed over until the counter is 0
    // again.
    if (cells::b(kHitCounters + g) != 0) return false;
    const uint32_t at = kSceneryBoxes + box;
    const uint16_t w = cells::rom_w(0, at + 4), h = cells::rom_w(0, at + 6);
    cells::set_scratch_w(0x20, w);
    cells::set_scratch_w(0x22, 2u * w);
    cells::set_scratch_w(0x24, h);
    cells::set_scratch_w(0x26, 2u * h);
    // w and h are half sizes around a centre. Adding w first makes one unsigned comparison do for
    // both sides: centre 0x100 with w 0x10 accepts 0xF0 to 0x10F and rejects 0xEF and 0x110.
    if (static_cast<uint16_t>(cells::w(kPlayerX) - cells::rom_w(0, at) + w) >= static_cast<uint16_t>(2 * w))
        return false;
    return static_cast<uint16_t>(cells::w(kPlayerY) - cells::rom_w(0, at + 2) + h) < static_cast<uint16_t>(2 * h);
}

void box_hit(uint8_t g) {
    sound_command(0x4A);
    cells::b(0x1A84) = 0;
    cells::b(0x1A80) = 2;
    ++cells::b(kHitCounters + g);
    const uint8_t n = cells::rom_b(0, kPushFrames + g);
    // The push runs inside the calling task, so the movement in group_run stands still until these
    // n + 1 frames have passed.
    for (uint32_t k = 0; k < n; ++k) {
        xr_box_push_step();
        sleep(1);
    }
    sleep(1);
}

// The byte counter is tested after the pass: 160 gives 160 passes, while 0 would give 256.
void group_run(uint32_t counter, uint32_t frames, uint32_t x, uint32_t y, bool boxes) {
    cells::b(counter) = static_cast<uint8_t>(frames);
    do {
        move_group(x, y);
        if (boxes) xr_box_test_both();
        sleep(1);
    } while (--cells::b(counter) != 0);
}

// A step waits 6 frames first and 15 more follow the last, so n = 8 takes 63 frames. The rumble
// test sees the angle before it is stepped.
void angle_steps(uint8_t n, int8_t step, uint8_t knock_at) {
    cells::b(kAngleSteps) = n;
    for (uint32_t k = 0; k < n; ++k) {
        sleep(6);
        if (cells::b(kAngle) == knock_at) video.rumble_queue = 0x43;
        cells::b(kAngle) = static_cast<uint8_t>(cells::b(kAngle) + step);
        cells::b(kMatrixAngle) = static_cast<uint8_t>(cells::b(kMatrixAngle) + step);
        xr_rotation_matrix_update();
        --cells::b(kAngleSteps);
    }
    sleep(15);
}
void down(uint8_t n) { angle_steps(n, -1, 3); }
void up(uint8_t n) { angle_steps(n, 1, 0xFD); }

}  // namespace

void xr_wave_init() { *reg_a.w = wave_init(); }
void xr_wave_track_scroll() { *reg_a.w = track(*reg_a.b); }
void xr_wave_step_up() {
    uint8_t i = *reg_a.b;
    step_up(i);
    *reg_a.w = i;
}
void xr_wave_step_down() {
    uint8_t i = *reg_a.b;
    step_down(i);
    *reg_a.w = i;
}
void xr_wave_apply_sub() { apply(*reg_x.w, false); }
void xr_wave_apply_add() { apply(*reg_x.w, true); }
void xr_task_wave_layers_a() { swing(false); }
void xr_task_wave_layers_b() { swing(true); }
void xr_event_step_a() { xr_task_wave_layers_a(); }
void xr_event_step_b() { xr_task_wave_layers_b(); }

void xr_wave_player_line_check() {
    if (cells::b(kPlayerDown) != 0) return;
    // The line rises as kLineOffset grows: at 0x40 it lies at 0x290, so y 0x290 is spared and
    // 0x291 is hit. kLineOffset is the upper word of the 24-bit offset at 0x1EAD, which
    // xr_box_push_step raises.
    if (cells::w(kPlayerY) <= static_cast<uint16_t>(0x2D0 - cells::w(kLineOffset))) return;
    cells::set_w(kLowerLimit, cells::w(kScrollY));
    xr_player_take_hit();
}
void xr_event_idle_step() { xr_wave_player_line_check(); }

void xr_move_group() { move_group(*reg_x.w, *reg_y.w); }

void xr_box_test_player() { cells::set_carry(!box_touched(*reg_a.b, *reg_y.w)); }

void xr_box_test_both() {
    if (box_touched(0, 0)) box_hit(0);
    if (box_touched(1, 8)) box_hit(1);
}

void xr_box_hit() { box_hit(*reg_a.b); }

void xr_box_push_step() {
    // Sixteen pushes add 0x900 here, which is 9 in the word at 0x1EAE.
    cells::set_l(0x1EAD, (cells::l(0x1EAD) + 0x90) & 0xFFFFFF);
    cells::set_l(0x1EB0, (cells::l(0x1EB0) + 0x50) & 0xFFFFFF);
}

void xr_task_box_cycle() {
    cells::b(0x006D) = 0;
    sleep(255);
    for (;;) {
        group_run(0x006E, 160, 0, 0, true);
        group_run(0x006E, 160, 0, 3, true);
    }
}

void xr_task_group_cycle() {
    sleep(63);
    for (;;) {
        group_run(0x0086, 64, 6, 6, false);
        group_run(0x0086, 64, 6, 9, false);
    }
}

void xr_angle_steps_down() { down(*reg_a.b); }
void xr_angle_steps_up() { up(*reg_a.b); }

// From angle 0 the steps lead to -4, then 4, then between the two, and the last four bring it back
// to 0, so a cycle ends at the angle it began with.
void xr_angle_swing_cycle() {
    down(4);
    up(8);
    for (;;) {
        const uint8_t counter = cells::b(kLiftCounter);
        // With the counter at 0 the swing repeats while the player is at x 0x190 or beyond;
        // otherwise it repeats while the counter equals the value stored when the last cycle
        // ended.
        const bool again = counter == 0 ? cells::w(kPlayerX) >= 0x190 : counter == cells::b(kLiftActed);
        if (!again) break;
        down(8);
        up(8);
    }
    const uint8_t counter = cells::b(kLiftCounter);
    cells::b(kLiftActed) = counter == 0 ? 1 : counter;
    down(4);
}

void xr_task_angle_swing() {
    cells::b(kLiftCounter) = 0;
    cells::b(kLiftActed) = 0;
    // Starting at 1 makes a request value of 1 count as already seen; after the first cycle the
    // task waits for a different value.
    cells::b(kLiftSeen) = 1;
    cells::b(kRotationOn) = 1;
    for (;;) {
        sleep(189);
        xr_angle_swing_cycle();
        while (cells::b(kLiftRequests) == cells::b(kLiftSeen)) sleep(1);
        cells::b(kLiftSeen) = cells::b(kLiftRequests);
    }
}

}  // namespace morevant
