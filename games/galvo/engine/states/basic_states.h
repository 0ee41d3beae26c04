// The basic actions of a fighter outside hit reactions: standing, crouching,
// airborne (flight, landing, wall jump), turning, guarding and the entry into
// a normal or special move, the transitions between them and the ends of a
// move. Every routine works on the hot state's current fighter. Actions are
// numbered as the fighter's action table: 0 standing, 1 crouching,
// 2 airborne, 3 turning, 4 guarding, 5 normal move, 6 special move.
#pragma once
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

// Command bits of `buttons`.
constexpr uint16_t kButtonUp = 0x1000, kButtonRight = 0x2000, kButtonDown = 0x4000, kButtonLeft = 0x8000;

// Animation sets of the side's table that the basic states start.
enum BasicAnimation : uint8_t {
    kAnimStand = 0,
    kAnimEnter = 1,
    kAnimCrouchDown = 2,
    kAnimStandUp = 3,
    kAnimLanding = 5,
    kAnimStandTurn = 6,
    kAnimCrouchTurn = 7,
    kAnimFall = 8,
    kAnimGuard = 9,
    kAnimGuardRelease = 10,
    kAnimCrouchGuard = 11,
    kAnimCrouchGuardRelease = 12,
    kAnimWallCling = 38,
    kAnimWallJump = 39,
};

// Frames of the landing pause, the gravity of a fall and a wall jump.
constexpr int8_t kLandingPause = 7;
constexpr int16_t kGravity = 72;

// Checks.
void dir_input_update();
int32_t guard_check();
int32_t threat_check();
int32_t up_check();
int32_t player_airborne();  // 1 in the air; on the ground y_px is kept at 40

// Transitions.
void player_set_state4();
void to_guard_crouch();
void to_normal_move();
void player_start_fall();
void landing_enter();  // the landing pause: step 2 of airborne, sound 47
void to_turn();
void to_crouch();

// The pad-driven actions, one frame each by `step`.
void player_idle_step();  // standing: step 0 the entry, step 1 the choice
void player_idle_enter();  // the standing entry alone, to step 1
void player_walk();
void pad_crouch_step();
void pad_air_step();
void pad_turn_step();
void pad_guard_step();
void normal_move_step();
void special_move_step();
void air_flight_step();
void wall_jump_start();

// Move ends.
void player_to_stand();
// The end of a turn cut short by a held direction: standing the new way,
// the choice (and so a walking step) waiting for the next frame.
void stand_after_turn();
void player_to_crouch();
void player_to_crouch_rise();
void player_to_guard();
void player_to_landing();
void player_move_end_fall();
void player_move_end();
void player_move_end_stand();
void player_move_end_crouch();
void player_move_end_land();
int32_t ground_recovery_choose();  // 1: the move ends now by `recover_code`
void ground_recovery_run();

// The computer's entries after a move, its move-end choice and its forms of
// the turn and crouch.
void cpu_stand_entry();
void cpu_crouch_entry();
void cpu_crouch_rise_entry();
void cpu_guard_entry();
void cpu_landing_entry();
void cpu_to_turn();
void cpu_to_crouch();
void cpu_attack_start_move(uint8_t kind);  // 0 standing, 1 crouching
int32_t cpu_recovery_choose();
void cpu_recovery_run();

// The computer-driven actions from its request bytes, one frame each by
// `step` (its standing decision is the computer opponent's); the guard
// start; the action table's routine by `action`.
void cpu_crouch_step();
void cpu_turn_step();
void cpu_guard_start();
void cpu_guard_step();
void cpu_air_step();
void cpu_action_step();

// The pad-driven fighter's routine by `phase`: 0 start, 1 run, 2 out.
void fighter_routine_pad();

}  // namespace galvo
