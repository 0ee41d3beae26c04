// The player's hit, death and scripted sequences (player_sequences.h): the
// hit (armour lost or death), the pit miss, the carried-away miss and the
// life's end, the transformation pause, the stage-clear walk, the ending
// walk, the drop, the held pose and the fixed pose.
#include "games/morevant/port/video/video_state.h"
#include "games/morevant/program/flow/shell_calls.h"
#include "games/morevant/program/motion/movement.h"
#include "games/morevant/program/player/player_cells.h"
#include "games/morevant/program/player/player_events.h"
#include "games/morevant/program/player/player_motion.h"
#include "games/morevant/program/player/player_object.h"
#include "games/morevant/program/player/player_sequences.h"
#include "games/morevant/program/player/player_setup.h"
#include "games/morevant/program/sprites/anim_scripts.h"

namespace morevant {

using namespace player;

namespace {

constexpr uint32_t kMode = 0x0278, kSubState = 0x0279, kTask6State = 0x00DE, kDemoMode = 0x1FB9;
constexpr uint32_t kTimeUpBegun = 0x14D2;
constexpr uint8_t kArmourLost = 1, kDeath = 3;
constexpr uint32_t kHeldSequences = 0xBAC5, kDropSequences = 0xBACE, kPoseSequences = 0xBADD, kWalkEnds = 0xBAB3;

void sequence(uint8_t s) { obj::f(obj::kScriptWanted) = s; }

// Yields until task 6's state cell is zero, so the callers change the mode only after the fade has
// ended.
void wait_for_fade() {
    xr_start_fade_out();
    while (b(kTask6State) != 0) player_wait();
}

void carry_after_miss() {
    b(0x02AE) = 1;
    // The weapon kind is kept but its power bit is dropped: code 0x0D is carried on as 0x0C.
    b(0x02AD) = static_cast<uint8_t>(b(kWeapon) & 0xFE);
    b(0x02B0) = b(0x02B1) = b(0x02AF) = 0;
}

// The bodies have nothing to return to, so a finished sequence parks its task here, yielding each
// frame.
[[noreturn]] void wait_forever() {
    for (;;) player_wait();
}

// The airborne checks of the hit's flight.
void flight_checks() {
    xr_player_air_step();
    xr_player_ceiling_check();
    xr_player_wall_check();
    xr_player_pit_check();
    xr_player_landing_check();
}

// Back to the form's own loop.
[[noreturn]] void back_to_form() {
    // The cases have no break and rely on each loop not returning. Form 5's loop is entered with A
    // = 0, and forms 0 to 4 restart the main loop.
    switch (b(kForm)) {
        case 5: *reg_a.w = 0; xr_player_form5_loop();
        case 6: xr_player_form6_loop();
        case 7: xr_player_form7_loop();
        case 8: xr_player_form8_restart();
        default: player_restart(player_main_loop_body);
    }
}

[[noreturn]] void hit_body() {
    video.fire_suppress_flag = 0;
    xr_player_hit_resolve();
    // A = 0 from the resolve step means that armour was lost and the player lives; any other value
    // goes on to the death part below.
    if (*reg_a.b == 0) {
        player_wait();
        b(kForm) = 0;
        b(kReturnForm) = 0;
        flow_shell.note_miss();
        video.rumble_queue = kArmourLost;
        for (;;) {
            flight_checks();
            // Z comes from the landing check, which must stay last in flight_checks for this test
            // to mean landed. While the player rises, that check sets Z and the flight goes on.
            if (!zero()) break;
            player_wait();
        }
        // xr_player_frame counts these 126 frames down and then clears the flashing bit set next.
        obj::f(kFlashTime) = 0x7E;
        obj::f(obj::kDrawFlags) |= 0x10;
        // The death part follows directly, so this path depends on xr_player_land not coming back.
        xr_player_land();
    }
    player_sound(0x31);
    video.rumble_queue = kDeath;
    // For 31 frames the flight runs without looking at the landing result, so even a player on the
    // ground stays in this phase.
    for (obj::f(kCountdown30) = 0x1F; obj::f(kCountdown30) != 0; --obj::f(kCountdown30)) {
        player_wait();
        xr_obj_tick_timer();
        flight_checks();
    }
    sequence(0x0A);
    for (;;) {
        player_wait();
        // The animation timer stops at frame offset 0x84, which holds that picture until the
        // landing.
        if (obj::w(obj::kFrameOffset) != 0x84) xr_obj_tick_timer();
        flight_checks();
        if (!zero()) break;
    }
    obj::f(kCountdown30) = 0x3F;
    // From here the frame handler's pit and time checks and its form timer do nothing.
    ++b(kDying);
    for (; obj::f(kCountdown30) != 0; --obj::f(kCountdown30)) {
        player_wait();
        xr_player_pit_check();
        xr_player_ground_probe();
        xr_obj_tick_timer();
    }
    wait_for_fade();
    // A demo goes to mode 0 even when the time is up; otherwise time-up gives 6 and a plain death
    // 5.
    b(kMode) = b(kDemoMode) != 0 ? 0 : b(kTimeUpBegun) != 0 ? 6 : 5;
    b(0x0332) = 0;
    b(kSubState) = 0;
    ++b(kPaletteUpload);
    carry_after_miss();
    wait_forever();
}

[[noreturn]] void miss_finish_body() {
    wait_for_fade();
    b(kMode) = b(kTimeUpBegun) != 0 ? 6 : 5;
    b(kSubState) = 0;
    carry_after_miss();
    wait_forever();
}

[[noreturn]] void pit_body() {
    ++b(kDying);
    b(kLock) = 0xFF;
    // With the hit points already negative the sound is left out; the death part of hit_body plays
    // the same one.
    if ((b(kHitPoints) & 0x80) == 0) player_sound(0x31);
    for (int f = 0; f < 63; ++f) player_wait();
    miss_finish_body();
}

[[noreturn]] void carried_body() {
    xr_player_carried_start();
    do {
        // Adds the three-byte step at $6D to y, low byte first: 0x80 + 0x90 stores 0x10 and
        // carries 1 into the next byte.
        uint32_t carry = 0;
        for (uint32_t i = 0; i < 3; ++i) {
            const uint32_t sum = obj::f(obj::kPosY + i) + cells::b(0x006D + i) + carry;
            obj::f(obj::kPosY + i) = static_cast<uint8_t>(sum);
            carry = sum >> 8;
        }
        player_wait();
    } while (--obj::f(obj::kFallSpeed) != 0);
    miss_finish_body();
}

[[noreturn]] void transform_body() {
    xr_player_transform_start();
    object_task_wait(1, 2);
    ++b(0x1F95);
    b(0x0332) = 0;
    ++b(kPaletteUpload);
    // The y-copy cell is only a counter here, for 36 frames of animation.
    for (obj::f(kYCopy) = 0x24; obj::f(kYCopy) != 0; --obj::f(kYCopy)) {
        player_wait();
        xr_obj_tick_timer();
    }
    xr_player_transform_end();
    player_restart(player_main_loop_body);
}

[[noreturn]] void stage_clear_body() {
    player_sound(0x6C);
    *reg_a.w = 4;
    xr_player_lock_bits();
    b(0x02AC) = 0;
    b(0x1170) = 0;
    b(0x14B2) = 0;
    b(kShootingPose) = 0;
    b(0x19EC) = 0xFF;
    b(kLock) = 0xFF;
    b(kFacing) = 0;
    b(0x0332) = 0;
    ++b(kPaletteUpload);
    const uint8_t stage = b(kStage);
    // Stage 8 is left only with $0291 set and weapon kind 7, code 14 or 15; otherwise the player
    // stands in sequence 3 and the task goes no further.
    if (stage == 8 && (b(0x0291) == 0 || (b(kWeapon) & 0x0E) != 0x0E)) {
        sequence(3);
        wait_forever();
    }
    // Form 0 becomes form 1 with one hit point before the graphics, the palette and the carried
    // state are handled.
    if (b(kForm) == 0) {
        b(kForm) = 1;
        b(kHitPoints) = 1;
    }
    xr_player_load_form_graphics();
    xr_player_load_palette(0);
    xr_player_save_carry();
    sequence(0x0E);
    b(0x10F6) &= 0xF7;
    while (b(0x1F9F) == 0) player_wait();
    b(0x10F6) |= 8;
    if (stage != 1) sequence(0);
    xr_start_fade_out();
    do {
        xr_obj_tick_timer();
        obj::set_w(obj::kX, obj::w(obj::kX) + 1u);
        // The walk runs during the fade and goes one pixel past the table's end: with an end of
        // 200 it stops at 201.
        player_wait();
    } while (rom_w(kWalkEnds + 2u * stage) >= obj::w(obj::kX));
    while (b(kTask6State) != 0) player_wait();
    b(kMode) = 2;
    b(kSection) = 0;
    const uint8_t next = ++b(kStage);
    // The test is on the new stage number, so leaving stages 3 and 4 asks for no save scene.
    if (next != 4 && next != 5) flow_shell.request_save_scene();
    wait_forever();
}

[[noreturn]] void ending_walk_body() {
    xr_player_ending_walk_start();
    do {
        player_wait();
        xr_obj_tick_timer();
        xr_obj_move_x_signed();
    } while (static_cast<uint16_t>(obj::w(obj::kX) - w(0x15DD)) >= 0x40);
    obj::f(obj::kDirection) = 0;
    obj::f(obj::kFacing) = 0;
    sequence(3);
    for (int f = 0; f < 31; ++f) player_wait();
    xr_player_ending_spawn_walker();
    while (b(0x1EB7) == 0) player_wait();
    sequence(0);
    const uint32_t walker = obj::w(0x35);
    do {
        player_wait();
        xr_obj_move_x_signed();
        xr_obj_tick_timer();
    } while (walker != 0 && static_cast<uint16_t>(cells::w(walker + obj::kX) - obj::w(obj::kX)) >= 0x0D);
    sequence(3);
    if (walker != 0) ++cells::b(walker + 0x2D);
    for (int f = 0; f < 126; ++f) player_wait();
    if (walker != 0) ++cells::b(walker + 0x2D);
    wait_forever();
}

[[noreturn]] void drop_body() {
    ++b(kAirborne);
    sequence(rom(kDropSequences + b(kForm)));
    *reg_a.w = 1;
    xr_obj_set_motion_from_table();
    b(kLock) = 0xFF;
    b(kShootingPose) = 0;
    for (;;) {
        player_wait();
        xr_obj_accel_y_and_move();
        // No landing test while rising, or the ground being left could end the drop at once.
        if (rising()) continue;
        xr_player_landing_test();
        if (!zero()) break;
    }
    b(kAirborne) = 0;
    if (b(kForm) <= 4) xr_player_land();
    back_to_form();
}

[[noreturn]] void held_body() {
    // This is the cell that pauses the form timer in xr_player_frame; it is cleared below
    // whichever way the hold ends.
    ++b(0x14F5);
    b(kLock) = 0xFF;
    sequence(rom(kHeldSequences + b(kForm)));
    for (;;) {
        // The hold ends when $14EF is cleared elsewhere or when the probe finds no ground, which
        // sets Z.
        player_wait();
        if (b(0x14EF) == 0) break;
        xr_player_ground_probe();
        if (zero()) break;
    }
    b(0x14EF) = 0;
    b(kLock) = 0;
    b(0x14F5) = 0;
    back_to_form();
}

[[noreturn]] void pose_body() {
    sequence(rom(kPoseSequences + b(kForm)));
    // Nothing in this loop ends the pose; the task leaves it only when it is sent elsewhere.
    for (;;) {
        player_wait();
        xr_player_face_by_pad();
    }
}

}  // namespace

void xr_player_hit_sequence() { player_run_from_base(hit_body); }
void xr_player_pit_miss() { player_run_from_base(pit_body); }
void xr_player_carried() { player_run_from_base(carried_body); }
void xr_player_miss_finish() { player_run_from_base(miss_finish_body); }
void xr_player_transform() { player_run_from_base(transform_body); }
void xr_player_stage_clear_walk() { player_run_from_base(stage_clear_body); }
void xr_player_ending_walk() { player_run_from_base(ending_walk_body); }
void xr_player_drop() { player_run_from_base(drop_body); }
void xr_player_held() { player_run_from_base(held_body); }
void xr_player_pose() { player_run_from_base(pose_body); }

}  // namespace morevant
