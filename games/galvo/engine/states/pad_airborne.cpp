// The pad-driven airborne action: take-off, flight, landing pause, air
// attack and wall cling, with the flight step and the wall jump the computer
// path shares.
#include "games/galvo/engine/anim/motion.h"
#include "games/galvo/engine/battle_sound/fighter_sounds.h"
#include "games/galvo/engine/movement/movement.h"
#include "games/galvo/engine/characters/character_calls.h"
#include "games/galvo/engine/cpu/cpu_fighter.h"
#include "games/galvo/engine/cpu/fetch.h"
#include "games/galvo/engine/cpu/reactions.h"
#include "games/galvo/engine/reactions/reactions.h"
#include "games/galvo/engine/states/state_frames.h"
#include "games/galvo/engine/vitality/jumps.h"

namespace galvo {

using states::current;

namespace {

constexpr int32_t kWallJumpHeight = 103;  // above this height a wall can be jumped off
// Counted down before it is tested, so with 6 the sixth cling step of the pad path starts the
// jump.
constexpr int8_t kWallCling = 6;
// Nine flight steps after a wall jump only count down; the tenth may test for a wall again.
constexpr int8_t kWallJumpWait = 9;
constexpr int16_t kWallJumpVx = 1024, kWallJumpAx = 5, kWallJumpVy = 1536;

// Character 5 can do it under every edition, character 11 only outside QZ3 rules.
bool wall_jumper(const FighterRecord& f) {
    return f.character == 5 || (f.character == 11 && f.rules_edition() != 0);
}

// The fighter stays on the ground until the animation reaches a frame with a nonzero event.
// Clearing landed_on_solid then makes player_airborne go by height again.
void take_off(FighterRecord& f) {
    player_anim_step();
    if (states::frame_event() == 0) return;
    f.step = 1;
    f.airborne = 1;
    f.air_attacking = 1;
    f.landed_on_solid = 0;
}

// During hit stop neither the movement nor the animation advances; only the counter does.
void air_attack(FighterRecord& f) {
    if (f.hit_stop > 0) {
        --f.hit_stop;
        return;
    }
    air_flight_step();
}

// The pause can be cut short by the round's end, a turn, down, a move, a jump or a guard, tested
// in that order. Otherwise it counts down: from 2, the first call leaves 1, the second leaves 0
// and stands the fighter up.
void landing(FighterRecord& f) {
    if (states::round_decided()) return round_end_enter();
    if (states::turn_needed()) return to_turn();
    if (states::down_held()) {
        f.set_count(0);
        if (crouch_check()) return to_normal_move();
        if (guard_check()) return to_guard_crouch();
        return to_crouch();
    }
    if (stand_check()) return to_normal_move();
    if (up_check()) return player_start_jump();
    if (guard_check()) return player_set_state4();
    const int8_t left = f.count();
    if (left > 0) f.set_count(int8_t(left - 1));
    if (left == 1) player_to_stand();
}

}  // namespace

// Moves first, then tests the landing, then the wall, and animates last. Landing returns early, so
// the animation that landing_enter started is not stepped in the same frame.
void air_flight_step() {
    FighterRecord& f = current();
    obj_move_accel_current();
    // Upward speed is positive, so a fighter still rising cannot land in the frames just after
    // take-off.
    if (f.vy < 0 && player_land_check()) {
        // The computer's jump request is used up on touching down, or it could ask for the next
        // jump too.
        if (!f.pad_driven) f.cpu_jump_request = 0;
        landing_enter();
        if (states::non_qz3()) {
            if (states::round_decided()) return round_end_enter();
            if (states::turn_needed()) return f.pad_driven ? to_turn() : cpu_to_turn();
        }
        return;
    }
    if (wall_jumper(f) && !states::round_decided()) {
        if (f.wall_jump_wait > 0) {
            --f.wall_jump_wait;
        } else {
            // The wall touched: a solid object's side, else the screen's edge.
            const int w = f.object_contact != 0 ? f.object_contact : f.edge_contact;
            // Contact 1 is a wall on the left, 2 one on the right. Contact 1 needs right held and
            // gives facing 0, toward the wall; wall_jump_start then flips facing to 1 and sets vx
            // to 1024, away from it.
            const uint16_t away = w == 1 ? kButtonRight : kButtonLeft;
            const bool away_held = f.pad_driven ? (f.buttons & away) != 0 : f.cpu_wall_jump != 0;
            if (f.y_px() > kWallJumpHeight && f.vx != 0 && (w == 1 || w == 2) && away_held) {
                f.facing = uint8_t(w - 1);
                f.step = f.pad_driven ? 4 : 3;  // the computer clings in step 3
                f.wall_cling = kWallCling;
                f.frame_new() = 1;
                fighter_sound_47();
                player_anim_set0(kAnimWallCling);
            }
        }
    }
    player_anim_step();
}

// Relies on the facing set when the cling began: it picks the sign of vx and ax, so changing it
// during the cling would throw the fighter into the wall.
void wall_jump_start() {
    FighterRecord& f = current();
    f.step = 1;
    const bool was_left = f.facing == 0;
    f.facing ^= 1;
    f.vx = was_left ? kWallJumpVx : int16_t(-kWallJumpVx);
    f.ax = was_left ? kWallJumpAx : int16_t(-kWallJumpAx);
    f.vy = kWallJumpVy;
    f.ay = kGravity;
    f.wall_jump_wait = kWallJumpWait;
    player_anim_set0(kAnimWallJump);
}

void pad_air_step() {
    FighterRecord& f = current();
    switch (f.step) {
    case 0:
        return take_off(f);
    case 1: {
        // 0 keeps flying, 1 starts an air attack in step 3, and any other result goes back to step
        // 0, where the take-off animation plays while the fighter keeps moving.
        const int32_t r = air_check();
        if (r == 0) return air_flight_step();
        f.attacking = 1;
        f.air_attacking = 1;
        if (r == 1) {
            f.step = 3;
            return air_attack(f);
        }
        // The character restarts the jump from its take-off.
        f.step = 0;
        f.substep() = 0;
        if (f.hit_stop > 0) {
            --f.hit_stop;
            return;
        }
        obj_move_accel_current();
        player_anim_step();
        return;
    }
    case 2:
        return landing(f);
    case 3:
        return air_attack(f);
    default:
        // Step 4, the wall cling: no movement runs here, so the fighter hangs in place until the
        // count is up.
        if (--f.wall_cling <= 0) wall_jump_start();
        return;
    }
}

}  // namespace galvo
