// Wave D's handler tables, the turn step and the steering rules.
#include "games/pellam/program/enemies/wave_d.h"

#include "games/pellam/data/flyer_looks.h"
#include "games/pellam/program/enemies/group_runner.h"
#include "games/pellam/program/enemies/object_motion.h"
#include "games/pellam/program/core/object_scripts.h"
#include "games/pellam/program/enemies/shared_object_routines.h"

namespace pellam {

// A ring of speed 0x200 plus the scroll's 0x8D on X.
const uint8_t wave_d_table_a[85] = {
    0x00, 0x00, 0x8D, 0x00, 0x00,  // 0
    0x00, 0x02, 0x8D, 0x00, 0x00,  // 1
    0x00, 0x02, 0x66, 0xFF, 0x3C,  // 2
    0x00, 0x01, 0xF7, 0xFE, 0x96,  // 3
    0x00, 0x01, 0x51, 0xFE, 0x27,  // 4
    0x00, 0x00, 0x8D, 0xFE, 0x00,  // 5
    0xFF, 0xFF, 0xC9, 0xFE, 0x27,  // 6
    0xFF, 0xFF, 0x27, 0xFE, 0x96,  // 7
    0xFF, 0xFE, 0xB4, 0xFF, 0x3C,  // 8
    0xFF, 0xFE, 0x8D, 0x00, 0x00,  // 9
    0xFF, 0xFE, 0xB4, 0x00, 0xC4,  // 10
    0xFF, 0xFF, 0x23, 0x01, 0x6A,  // 11
    0xFF, 0xFF, 0xC9, 0x01, 0xD9,  // 12
    0x00, 0x00, 0x8D, 0x02, 0x00,  // 13
    0x00, 0x01, 0x51, 0x01, 0xD9,  // 14
    0x00, 0x01, 0xF7, 0x01, 0x6A,  // 15
    0x00, 0x02, 0x66, 0x00, 0xC4,  // 16
};

// As stored, read in 5-byte rows from its start.
const uint8_t wave_d_table_b[85] = {
    0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x01, 0xD9, 0xFF, 0x3C, 0x00, 0x01, 0x6A,
    0xFE, 0x96, 0x00, 0x00, 0xC4, 0xFE, 0x27, 0x00, 0x00, 0x00, 0xFE, 0x00, 0xFF, 0xFF, 0x3C, 0xFE, 0x27,
    0xFF, 0xFE, 0x96, 0xFE, 0x96, 0xFF, 0xFE, 0x27, 0xFF, 0x3C, 0xFF, 0xFE, 0x00, 0x00, 0x00, 0xFF, 0xFE,
    0x27, 0x00, 0xC4, 0xFF, 0xFE, 0x96, 0x01, 0x6A, 0xFF, 0xFF, 0x3C, 0x01, 0xD9, 0x00, 0x00, 0x00, 0x02,
    0x00, 0x00, 0x00, 0xC4, 0x01, 0xD9, 0x00, 0x01, 0x6A, 0x01, 0x6A, 0x00, 0x01, 0xD9, 0x00, 0xC4, 0x00,
};

namespace {

// Row 0 is for no heading and rows 1 to 16 are the directions, 22.5 degrees apart, so the motion
// tables hold 17 x 5 = 85 bytes.
constexpr int kHeadings = 17;

// The pair of tables +12 refers to (4-byte references, filled on first use).
uint8_t g_table_pair[8];
const uint8_t* table_pair() {
    if (ref_field(g_table_pair) == nullptr) {
        set_ref_field(g_table_pair, wave_d_table_a);
        set_ref_field(g_table_pair + 4, wave_d_table_b);
    }
    return g_table_pair;
}

uint8_t& heading() { return cpu.x[obj::kHeading]; }

// ---- Steering -----------------------------------------------------------------

uint8_t turn_down(uint8_t h) { return h == 1 ? 16 : static_cast<uint8_t>(h - 1); }
// Turning stays on the ring 1..16: 16 goes on to 1, and turn_down takes 1 back to 16, so neither
// lands on row 0.
uint8_t turn_up(uint8_t h) { return h == 16 ? 1 : static_cast<uint8_t>(h + 1); }
// Y grows up the screen, so the smaller Y is the lower object. Equal heights count as not below.
bool below_target() { return cpu.x[obj::kY] < cpu.y[obj::kY]; }
bool left_of_target() { return be16(cpu.x + obj::kX) < be16(cpu.y + obj::kX); }

void steer_start() { cpu.b = 1; }
// Each rule gives a heading one place on, never the same one, and leaves it in b. Flying right at
// heading 1 with y 100 and the target at 150, the record is below, so b = 16, whose Y addend is
// +0xC4: it begins to climb.
void steer_h_minus() { cpu.b = below_target() ? turn_down(heading()) : turn_up(heading()); }
void steer_x_minus() { cpu.b = left_of_target() ? turn_down(heading()) : turn_up(heading()); }
void steer_h_plus() { cpu.b = below_target() ? turn_up(heading()) : turn_down(heading()); }
void steer_x_plus() { cpu.b = left_of_target() ? turn_up(heading()) : turn_down(heading()); }

// Indexed by the current heading. Mostly sideways headings (16, 1..3 right, 8..11 left) compare
// heights; mostly vertical ones (4..7 down, 12..15 up) compare X. Plus and minus differ because a
// higher number turns the other way on the opposite side of the ring.
const Routine kSteering[kHeadings] = {
    steer_start,  steer_h_minus, steer_h_minus, steer_h_minus, steer_x_minus, steer_x_minus,
    steer_x_minus, steer_x_minus, steer_h_plus,  steer_h_plus,  steer_h_plus,  steer_h_plus,
    steer_x_plus,  steer_x_plus,  steer_x_plus,  steer_x_plus,  steer_h_minus,
};

// ---- Actions --------------------------------------------------------------------

void d_destroyed();
void d_action0();
void d_action1();
void d_action2();
void d_action3();
void d_start();
void d_wait();
void d_turn();
void d_burst();
void d_pause_start();
void d_pause();
void d_flee_start();
void d_flee();
void d_end_start();
void d_end_count();
void d_free();

const Routine kDestroyedSteps[] = {tr_destroyed_begin, tr_nothing, tr_destroyed_show, tr_nothing};
const Routine kAction0[] = {d_start, d_wait};
const Routine kAction1[] = {d_turn, d_burst, d_pause_start, d_pause};
const Routine kAction2[] = {d_flee_start, d_flee};
const Routine kAction3[] = {d_end_start, d_end_count, d_free};
// The destroyed action comes first, so action n is entry n + 1.
const Routine kTableD[] = {d_destroyed, d_action0, d_action1, d_action2, d_action3};

void d_destroyed() {
    run_step(kDestroyedSteps, 4);
    tr_wave_d_view_check();
}
void d_action0() { run_step(kAction0, 2); }
void d_action1() { run_step(kAction1, 4); }
void d_action2() { run_step(kAction2, 2); }
void d_action3() { run_step(kAction3, 3); }

// The live count and the sprite budget taken here are given back in d_free; every way out has to
// pass through it or both counts drift.
void d_start() {
    cpu.x[obj::kState] = 1;
    set_ref_field(cpu.x + obj::kMotion, table_pair());
    tr_wave_d_heading_anim();
    ++mem.live_d;
    --mem.sprite_budget;
    // Turns left before the member pauses; turn_step counts them down and reloads them.
    cpu.x[obj::kSaved] = 9;
    set_step(1);
}

void d_wait() {
    if (cpu.x[obj::kTimer] == 0) {
        set_action(1, 0);
        return;
    }
    --cpu.x[obj::kTimer];
    if (mem.scroll_mode == 0) tr_drift_with_scroll();
}

// The checks follow the move so that they test the new position, and they come last so that an
// exit overrides a step or action set earlier in the same call.
void move_and_checks() {
    tr_wave_d_move();
    tr_wave_d_view_check();
    tr_wave_d_height_check();
}

// The turn of the record, on every other frame: the slots take turns by the
// runner's remaining count.
void turn_step() {
    // With frame count 7, remaining count 4 gives 3 + 7 = 10 and turns, while count 3 gives 9 and
    // waits a frame.
    if (((mem.work[0] - 1u + mem.frame_count[1]) & 1) != 0) return;
    tr_pick_target();
    set_ref_field(cpu.x + obj::kTarget, cpu.y);
    // Carry means no craft is available, so the member gives up the chase and flees.
    if (cpu.carry != 0) {
        set_action(2, 0);
        return;
    }
    tr_wave_d_steer();
    tr_wave_d_heading_anim();
    cpu.x[obj::kTimer] = 8;
    set_step(1);
    // Eight turns each lead to a burst of 8 calls; the ninth replaces step 1 with step 2, the
    // pause.
    if (--cpu.x[obj::kSaved] == 0) {
        cpu.x[obj::kSaved] = 9;
        set_step(2);
    }
}

void d_turn() {
    turn_step();
    move_and_checks();
}

void d_burst() {
    if (--cpu.x[obj::kTimer] == 0) set_step(0);
    move_and_checks();
}

void d_pause_start() {
    cpu.x[obj::kTimer] = 16;
    set_step(3);
    d_pause();
}

// The starting call already counts, so the pause lasts 16 calls. No heading motion is applied,
// only the scroll drift, which keeps the member in place on the screen.
void d_pause() {
    if (--cpu.x[obj::kTimer] == 0) set_step(0);
    tr_anim_step();
    tr_wave_d_view_check();
    tr_wave_d_height_check();
    if (mem.scroll_mode == 0) tr_drift_with_scroll();
}

void d_flee_start() {
    // Heading 9 points left. While the screen scrolls its X addend is 0xFFFE8D, -371/256 pixel,
    // which is 2 pixels a frame leftwards on the screen. Nothing steers any more, so the member
    // flies on until the view check ends it.
    heading() = 9;
    tr_wave_d_heading_anim();
    set_step(1);
    d_flee();
}

void d_flee() {
    tr_wave_d_move();
    tr_wave_d_view_check();
}

void d_end_start() {
    start_script(pick(looks::kWaveDEnd, cpu.x[obj::kOwner]));
    cpu.x[obj::kTimer2] = 32;
    set_step(1);
}

void d_end_count() {
    // From 32, 31 calls animate and the 32nd moves on to d_free, which runs on the next call.
    if (--cpu.x[obj::kTimer2] != 0) {
        tr_anim_step();
        return;
    }
    set_step(2);
}

void d_free() {
    explode_free(mem.live_d);
    ++mem.sprite_budget;
}

}  // namespace

// Step 2 of action 3 is d_free, so a member that leaves the screen skips the end script. Only the
// low byte is tested: one pixel past the left edge reads as 255 and is caught too.
void tr_wave_d_view_check() {
    if (static_cast<uint8_t>(screen_x16()) >= 248) set_action(3, 2);
}

// One test serves both edges, since a Y that falls below 0 wraps to the top of the byte range.
void tr_wave_d_height_check() {
    if (cpu.x[obj::kY] >= 248) set_action(3, 2);
}

void tr_wave_d_heading_anim() {
    const uint8_t h = heading();
    // Heading 0 has no figure, so the running script stays; the scripts start at heading 1, hence
    // h - 1.
    if (h == 0) return;
    start_script(pick(looks::kWaveDHeading, h - 1u));
}

void tr_wave_d_move() {
    const uint8_t* table = mem.scroll_mode == 0 ? wave_d_table_a : wave_d_table_b;
    // Heading 4 while scrolling reads bytes 20..24: X + 0x151 (337/256 pixel), Y + 0xFE27
    // (-473/256). A heading beyond the table moves nothing but still animates.
    if (heading() < kHeadings) move_by_row(table + 5 * heading());
    tr_anim_step();
}

// The target has to be in y before the rule runs, because the comparisons read it there; the
// rule's answer comes back in b.
void tr_wave_d_steer() {
    cpu.y = ref_field(cpu.x + obj::kTarget);
    // Only a craft record is steered at; a heading past the table keeps it.
    if (cpu.y != mem.craft_p1 && cpu.y != mem.craft_p2) return;
    if (heading() >= kHeadings) return;
    kSteering[heading()]();
    heading() = cpu.b;
}

// No routine follows the actions here, where wave A passes its hit flash.
void tr_wave_d_frame() { run_group(mem.wave_d, kWaveD, kTableD, 5, nullptr); }

}  // namespace pellam
