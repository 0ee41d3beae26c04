// The player's forms 5 to 8 (player_sequences.h): each form's loop, jump
// and fall. Entering a form's loop abandons the routine that entered it: a
// loop entered from inside the player's task goes back to the task's base;
// the entries other routines write into slot 0's resume reference start
// the task afresh there.
#include "games/morevant/program/motion/movement.h"
#include "games/morevant/program/player/player_cells.h"
#include "games/morevant/program/player/player_motion.h"
#include "games/morevant/program/player/player_object.h"
#include "games/morevant/program/player/player_sequences.h"
#include "games/morevant/program/sprites/anim_scripts.h"

namespace morevant {

using namespace player;

namespace {

// Drives forms 5 to 8, each as an endless body that stands, walks and checks the ground and the
// jump button once a frame. The bodies take no arguments, so an entry routine first prepares what
// its body needs, such as the sequence table or form 5's mode, and then jumps in. Jump and fall
// routines run their own frame loops and go back by restarting the body, which puts the standing
// state in order again. The codes 2, 4, 6 and 8 passed to the ground and jump checks stand for
// forms 5, 6, 7 and 8.
constexpr uint8_t kFallMotion = 0x0C, kForm7JumpMotion = 0x33;
constexpr uint8_t kForm5Speed = 0x2A, kForm6Speed = 0x5A, kForm7Speed = 0x60, kForm8Speed = 0x5A;
constexpr uint32_t kForm5Jumps = 0xBA2A, kForm8JumpSequences = 0xBB0E, kForm8Jumps = 0xBB12, kForm6Jumps = 0xBB16;
constexpr uint8_t kNewB = 0x80;

// Form 5's loop mode (A): 0 stand, 2 jump first, another its sequences.
uint8_t g_form5_mode = 0;

void sequence(uint8_t s) { obj::f(obj::kScriptWanted) = s; }
bool side_held() { return (b(kPadHeld) & kLeftRight) != 0; }
bool down_held() { return (b(kPadHeld) & kDown) != 0; }
uint8_t pad_bits() { return b(kPadHeld) & kLeftRight; }

// The table's address is passed in halves: 0x2108 goes as X = 0x21 and Y = 0x08.
void sequence_table(uint16_t table) {
    *reg_x.w = table >> 8;
    *reg_y.w = table & 0xFF;
    xr_obj_set_params();
}

// Each body runs this before standing, which is how the airborne marks set by a jump or a fall get
// cleared after landing.
void standing_reset() {
    sequence(0);
    b(kAirJump) = 0;
    b(kAirborne) = 0;
    obj::f(obj::kHitCode) = 0;
    obj::f(obj::kDirection) = obj::f(obj::kFacing);
}

void motion(uint8_t entry) {
    *reg_a.w = entry;
    xr_obj_set_motion_from_table();
}

void walk_speed(uint8_t entry) {
    *reg_a.w = entry;
    xr_obj_set_vel_x_from_table();
    // The direction is set from the facing, so the walk goes the way the player looks.
    obj::f(obj::kDirection) = obj::f(obj::kFacing);
}

void ground_check(uint8_t state) {
    *reg_a.w = state;
    xr_player_ground_check();
}

void jump_on_press(uint8_t state) {
    *reg_a.w = state;
    xr_player_jump_on_press();
}

// One airborne frame of the forms' jumps; true when landed.
bool air_frame() {
    // Facing is updated before the movement checks, and the landing check comes last because its Z
    // flag is the result returned. The frame's wait is left to the caller.
    xr_player_face_by_pad();
    xr_player_gravity();
    xr_player_ceiling_check();
    xr_player_wall_check();
    xr_player_landing_check();
    return !zero();
}

// The fall of a form: until it lands, then `after`.
[[noreturn]] void form_fall(TranslatedRoutine after) {
    motion(kFallMotion);
    ++b(kAirborne);
    for (;;) {
        xr_player_gravity();
        xr_player_landing_test();
        // The routine passed in must not return, or the loop would go on applying gravity to a
        // player who has landed.
        if (!zero()) after();
        player_wait();
    }
}

// A walk of forms 5, 6 and 8 (state code c); back to standing when the
// direction is let go.
void walk(uint8_t c) {
    for (;;) {
        xr_player_walk_step();
        ground_check(c);
        jump_on_press(c);
        if (!side_held()) {
            // Waits before returning, so the standing state begins on a new frame.
            player_wait();
            return;
        }
        xr_player_ground_probe();
        player_wait();
    }
}

void form5_jump_start() {
    sequence(2);
    ++b(kAirborne);
    player_sound(0x2B);
    xr_player_face_by_pad();
    // The two direction bits index a four-entry table: 0 none, 1 right, 2 left, 3 both. Left alone
    // reads $BA2C.
    motion(rom(kForm5Jumps + pad_bits()));
    obj::f(obj::kDirection) = obj::f(obj::kFacing);
}

[[noreturn]] void form5_body() {
    // The mode comes through a global because a restart abandons the routine that chose it, along
    // with its locals.
    uint8_t mode = g_form5_mode;
    if (mode != 0 && mode != 2) sequence_table(0x20EA);
    for (;;) {
        if (mode == 2) {
            // Cleared before the jump, so the next pass of the loop stands instead of jumping
            // again.
            mode = 0;
            form5_jump_start();
            // The wait comes first, so gravity starts on the frame after the take-off.
            do player_wait();
            while (!air_frame());
            sequence(3);
            // Holds the landing sequence for 32 frames. Neither the pad nor the jump button is
            // looked at here, while the landing check goes on each frame.
            for (obj::f(0x31) = 0x20; obj::f(0x31) != 0; --obj::f(0x31)) {
                player_wait();
                xr_player_landing_check();
            }
        }
        standing_reset();
        for (;;) {
            ground_check(2);
            jump_on_press(2);
            if (side_held()) break;
            player_wait();
        }
        player_wait();
        sequence(1);
        walk_speed(kForm5Speed);
        walk(2);
    }
}

[[noreturn]] void form5_stand() {
    g_form5_mode = 0;
    player_restart(form5_body);
}

[[noreturn]] void form6_body() {
    for (;;) {
        standing_reset();
        do {
            player_wait();
            ground_check(4);
            jump_on_press(4);
        } while (!side_held());
        sequence(1);
        walk_speed(kForm6Speed);
        walk(4);
    }
}

void form6_air_step() {
    const bool landed = air_frame();
    // Touching an object counts as landing only while not rising, so a jump can pass up through
    // one.
    if (landed || (!rising() && b(kOnObject) != 0)) player_restart(form6_body);
}

void form6_jump_motion() {
    xr_player_face_by_pad();
    // Indexed by the held direction like form 5's jump, but from form 6's own table. It is used
    // for both jumps, so the second can be steered differently from the first.
    motion(rom(kForm6Jumps + pad_bits()));
    obj::f(obj::kDirection) = obj::f(obj::kFacing);
}

[[noreturn]] void form7_body() {
    for (;;) {
        standing_reset();
        do {
            player_wait();
            ground_check(6);
            jump_on_press(6);
        } while (!side_held());
        walk_speed(kForm7Speed);
        // Unlike walk(), this loop makes no ground check: x is put back whenever the probe finds
        // no ground, so the form does not step off its floor.
        for (;;) {
            xr_player_walk_step();
            jump_on_press(6);
            if (!side_held()) {
                player_wait();
                break;
            }
            xr_player_ground_probe();
            if (zero()) set_w(kX, w(kFrameX));  // no walking over an edge
            player_wait();
        }
    }
}

[[noreturn]] void form8_body() {
    for (;;) {
        standing_reset();
        bool walking = false;
        while (!walking) {
            player_wait();
            ground_check(8);
            jump_on_press(8);
            // A side direction is tested before down, so with both held the form walks.
            if (side_held()) {
                walking = true;
            } else if (down_held()) {
                sequence(2);
                while (down_held()) player_wait();
                standing_reset();
            }
        }
        sequence(1);
        walk_speed(kForm8Speed);
        walk(8);
    }
}

// Gives form_fall a plain routine to call that restarts the body and does not return.
[[noreturn]] void form6_loop_again() { player_restart(form6_body); }
[[noreturn]] void form8_again() { player_restart(form8_body); }

}  // namespace

void xr_player_form5_loop() {
    // A is copied at once, since the restart does not promise to keep the registers.
    g_form5_mode = *reg_a.b;
    player_restart(form5_body);
}

void xr_player_form5_enter() {
    // Any mode other than 0 and 2 makes the body load form 5's sequence table, as is needed on
    // first taking the form.
    g_form5_mode = 1;
    player_run_from_base(form5_body);
}

void xr_player_form5_fall() { form_fall(form5_stand); }

void xr_player_form5_resume() {
    // Mode 0 stands without loading the sequence table again.
    g_form5_mode = 0;
    player_run_from_base(form5_body);
}

void xr_player_form6_enter() {
    sequence_table(0x2108);
    player_run_from_base(form6_body);
}

void xr_player_form6_loop() { player_run_from_base(form6_body); }

void xr_player_form6_jump() {
    sequence(2);
    ++b(kAirborne);
    player_sound(0x2B);
    form6_jump_motion();
    player_sound(0x2B);
    for (;;) {
        player_wait();
        form6_air_step();
        // Tests for a new press, not a held button, so keeping B down from the first jump does not
        // set off the second.
        if ((b(kPadPressed) & kNewB) != 0) break;
    }
    player_sound(0x2B);
    sequence(3);
    // Hovers for 8 frames: the air step is not called, so neither gravity nor the landing check
    // runs.
    for (obj::f(kCountdown2F) = 8; obj::f(kCountdown2F) != 0; --obj::f(kCountdown2F)) player_wait();
    form6_jump_motion();
    sequence(2);
    // This last loop does not look at B, which limits the form to two jumps. It is left through
    // the restart in form6_air_step.
    for (;;) {
        player_wait();
        form6_air_step();
    }
}

void xr_player_form6_fall() { form_fall(form6_loop_again); }

void xr_player_form7_enter() {
    sequence_table(0x2060);
    player_run_from_base(form7_body);
}

void xr_player_form7_loop() { player_run_from_base(form7_body); }

void xr_player_form7_jump() {
    ++b(kAirborne);
    player_sound(0x2B);
    xr_player_face_by_pad();
    motion(kForm7JumpMotion);
    obj::f(obj::kDirection) = obj::f(obj::kFacing);
    for (;;) {
        player_wait();
        const bool landed = air_frame();
        // There is no wait between landing and the restart, as form7_body waits a frame itself
        // before its first check.
        if (landed || (rising() && b(kOnObject) != 0)) player_restart(form7_body);
    }
}

void xr_player_form8_enter() {
    sequence_table(0x20FC);
    player_run_from_base(form8_body);
}

void xr_player_form8_restart() { player_run_from_base(form8_body); }

void xr_player_form8_jump() {
    player_sound(0x2B);
    sequence(4);
    ++b(kAirborne);
    player_sound(0x2B);
    xr_player_face_by_pad();
    // The held direction picks the sequence and, below, the motion from two tables with the same
    // index, so the two stay matched.
    sequence(rom(kForm8JumpSequences + pad_bits()));
    motion(rom(kForm8Jumps + pad_bits()));
    obj::f(obj::kDirection) = obj::f(obj::kFacing);
    do player_wait();
    while (!air_frame());
    player_wait();
    form8_again();
}

// Uses the same restart as the end of form 8's jump, so both landings lead to the same standing
// state.
void xr_player_form8_fall() { form_fall(form8_again); }

}  // namespace morevant
