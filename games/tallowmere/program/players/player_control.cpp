// Standing, walks and jumps (player_control.h).
#include "games/tallowmere/program/players/player_control.h"

#include "games/tallowmere/program/players/player_common.h"
#include "games/tallowmere/program/players/player_tables.h"

namespace tallowmere {

namespace {

// Runs a player in control through standing, walking and jumping, one handler per sub-mode. State
// 0 marks a handler's first run, which does its setup and sets state 2. sub_mode_set clears state
// and sub-state together, so the next handler begins with its own setup. Standing leads to a walk
// or a jump, a walk back to standing or on to a jump, and a jump ends in standing.
constexpr uint16_t kTakeOffSound = 32;
constexpr uint16_t kLandingSound = 33;
constexpr int16_t kFallGravity = -32;

void sub_mode_set(uint32_t p, uint8_t sub_mode) {
    set_pb(p, pl::kSubMode, sub_mode);
    set_pw(p, pl::kState, 0);
}
bool attacking(uint32_t p) { return pw(p, pl::kAttackSteps) != 0; }
// A new press of PUSH2 without one of PUSH1.
bool jump_pressed(uint8_t presses) { return (presses & kInPush2) != 0 && (presses & kInPush1) == 0; }

}  // namespace

void player_walk_anim() {
    const uint32_t p = M68kRegs.A0;
    player_anim(p, pb(p, pl::kTimer) == 1 ? kAnimWalkBack : kAnimWalk, 0);
}

void player_jump_anim() {
    const uint32_t p = M68kRegs.A0;
    player_anim(p, kAnimJump, pb(p, pl::kSubState));
}

int jump_direction(unsigned input) {
    const unsigned bits = input & (kInRight | kInLeft);
    return bits == kInLeft ? 2 : bits != 0 ? 1 : 0;
}

void player_stand() {
    const uint32_t p = M68kRegs.A0;
    if (pb(p, pl::kState) == 0) {
        set_pb(p, pl::kState, 2);
        player_stop(p);
        player_anim(p, kAnimStand, 0);
    }
    player_map_collide(p);
    const int16_t y = pws(p, pl::kYPixel);
    if (y > 0) {  // the ground fell away: the falling part of a jump
        // State 2 skips the jump's setup, so no launch velocity is loaded, and sub-state 4 is the
        // last part of the fall.
        player_mode_set(p, kModeControl, 8, 2, 4);
        set_pb(p, pl::kTimer, 0);
        set_pw(p, pl::kVy, 0);
        set_pw(p, pl::kAy, static_cast<uint16_t>(kFallGravity));
        return;
    }
    // Clearing the whole long drops the fraction along with the pixel part.
    if (y < 0) set_pl(p, pl::kY, 0);
    if (a5_b(kStageCleared) != 0) {
        player_mode_set(p, kModeScripted, 12, 0, 0);
        return;
    }
    const uint8_t input = controls_frozen() ? 0 : player_input(p);
    const uint8_t presses = controls_frozen() ? 0 : player_new_presses(p);
    // Tested before the attack, so a jump can start while an attack is running.
    if (jump_pressed(presses)) {
        sub_mode_set(p, 8);
    } else if (attacking(p)) {
        // The stand animation is left out here, as it would replace the attack's sequence.
        player_keep_in_window(p);
    } else if ((input & kInDirections) != 0) {
        sub_mode_set(p, 4);
    } else {
        player_anim(p, kAnimStand, 0);
        player_keep_in_window(p);
    }
    M68kRegs.A0 = p;
}

void player_walk() {
    const uint32_t p = M68kRegs.A0;
    const uint8_t input = player_input(p);
    if (pb(p, pl::kState) == 0) {
        set_pb(p, pl::kState, 2);
        // During a walk the timer byte is no countdown: 1 selects the backwards animation, 0 the
        // forward one.
        set_pb(p, pl::kTimer, (input & kInPush2) != 0 ? 1 : 0);
        with_record(p, player_walk_anim);
    }
    if (controls_frozen() || a5_b(kStageCleared) != 0 || attacking(p)) {
        sub_mode_set(p, 0);
        return;
    }
    if (jump_pressed(player_new_presses(p))) {
        sub_mode_set(p, 8);
        return;
    }
    if ((input & kInDirections) == 0) {
        sub_mode_set(p, 0);
        return;
    }
    if ((input & kInPush2) != 0) {  // walking backwards: the facing stays
        // Only the change to backwards starts the animation; doing so on each run would hold it at
        // its beginning.
        if (pb(p, pl::kTimer) == 0) {
            set_pb(p, pl::kTimer, 1);
            with_record(p, player_walk_anim);
        }
    } else if ((input & kInRight) != 0 && player_facing_left(p)) {
        set_pb(p, pl::kFacing, 0);
    } else if ((input & (kInRight | kInLeft)) == kInLeft && !player_facing_left(p)) {
        set_pb(p, pl::kFacing, 0x20);
    }
    // The four direction bits index the table directly, so RIGHT with UP (0x09) has an entry of
    // its own.
    const Velocity2& v = kWalkVelocities[player_class(p)][input & kInDirections];
    set_pw(p, pl::kVx, static_cast<uint16_t>(v.vx));
    set_pw(p, pl::kVz, static_cast<uint16_t>(v.vz));
    player_move_xz(p);
    player_map_collide(p);
    player_anim_step(p);
    player_keep_in_window(p);
    M68kRegs.A0 = p;
}

void player_jump() {
    const uint32_t p = M68kRegs.A0;
    const uint8_t input = player_input(p);
    if (pb(p, pl::kState) == 0) {
        player_state_set(p, 2, 0);
        const JumpVelocity& j = kJumpVelocities[player_class(p)][jump_direction(input)];
        // Must come before the launch values, since it clears velocities and accelerations on all
        // axes.
        player_stop(p);
        set_pw(p, pl::kVy, static_cast<uint16_t>(j.vy));
        set_pw(p, pl::kAy, static_cast<uint16_t>(j.ay));
        set_pw(p, pl::kVx, static_cast<uint16_t>(j.vx));
        set_pb(p, pl::kTimer, 4);
        return;
    }
    const uint8_t sub = pb(p, pl::kSubState);
    const auto next = [p, sub] { set_pb(p, pl::kSubState, sub + 1u); };
    // Sub-states: 0 waits before take-off, 1 rises to height 40, 2 lasts until the velocity turns
    // negative, 3 falls below 36, 4 reaches the ground, 5 waits after landing. The tests use the
    // value read at the start, so a call advances by one sub-state at most.
    switch (sub) {
    case 0:
    case 5:
        // Set to 4, the timer reaches 0 on the fourth call.
        set_pb(p, pl::kTimer, pb(p, pl::kTimer) - 1u);
        if (pb(p, pl::kTimer) != 0) break;
        if (sub == 5) {
            sub_mode_set(p, 0);
            return;
        }
        next();
        player_sound(kTakeOffSound);
        break;
    case 1:
    case 2:
    case 3:
    case 4: {
        player_move_xy(p);
        const int16_t y = pws(p, pl::kYPixel);
        if (sub == 1 && y >= 40) next();
        if (sub == 2 && pws(p, pl::kVy) < 0) next();
        if (sub == 3 && y < 36) next();
        if (sub == 4 && y <= 0) {
            set_pl(p, pl::kY, 0);
            set_pb(p, pl::kTimer, 4);
            player_sound(kLandingSound);
            next();
        }
        break;
    }
    default: return;
    }
    // A running attack keeps its facing and its own animation in the air.
    if (!attacking(p)) {
        if ((input & kInRight) != 0)
            set_pb(p, pl::kFacing, 0);
        else if ((input & kInLeft) != 0)
            set_pb(p, pl::kFacing, 0x20);
        with_record(p, player_jump_anim);
    }
    player_map_collide(p);
    player_keep_in_window(p);
    // Read again because the switch may have advanced it. A new PUSH2 press during the last fall
    // or the landing wait returns to state 0, so the next run launches a fresh jump, even from
    // just above the ground.
    const uint8_t now = pb(p, pl::kSubState);
    if ((now == 4 || now == 5) && (player_new_presses(p) & kInPush2) != 0) {
        set_pb(p, pl::kState, 0);
        set_pw(p, pl::kVx, 0);
        set_pw(p, pl::kVy, 0);
    }
    M68kRegs.A0 = p;
}

}  // namespace tallowmere
