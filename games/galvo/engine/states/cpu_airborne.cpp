// The computer-driven airborne action: take-off, flight with its air attack
// when the opponent is in reach, the landing pause (at most 7 frames), the
// wall cling and the air attack's hit stop; and the computer's action table.
#include "games/galvo/engine/anim/motion.h"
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

constexpr int32_t kHighOpponent = 55;  // above this height the high reach applies
constexpr uint8_t kAirMoveCharacter = 7;

bool in_reach(const FighterRecord& f) {
    const FighterRecord* o = f.opponent.get();
    if (!o) return false;
    const uint16_t reach = o->y_px() > kHighOpponent ? f.ai_air_reach_high : f.ai_air_reach_low;
    if (f.gap > reach || f.height_gap > f.ai_air_height_gap) return false;
    return !(f.vy > 0 && f.y_px() < f.ai_air_min_height);  // still rising below the least height
}

// The jump attack started (r 0 or more: its step), or the jump ended by the
// character's move (r negative: back to the take-off step).
void air_move_result(FighterRecord& f, int32_t r) {
    f.attacking = 1;
    f.air_attacking = 1;
    if (r >= 0) {
        f.step = 4;
        return;
    }
    f.step = 0;
    f.substep() = 0;
    if (f.hit_stop > 0) {
        --f.hit_stop;
        return;
    }
    obj_move_accel_current();
    player_anim_step();
}

void flight(FighterRecord& f) {
    if (f.cpu_air_attack_armed && in_reach(f)) return air_move_result(f, cpu_attack_start());
    // Out of reach, character 7 may start its air move (its dive, through
    // word 3) while the throw request is set; a negative answer ends the jump.
    if (f.character == kAirMoveCharacter && f.cpu_throw_request) {
        const int32_t r = air_check();
        if (r < 0) return air_move_result(f, r);
    }
    if (f.cpu_air_rearm > 0 && --f.cpu_air_rearm == 0) f.cpu_air_attack_armed = 1;
    air_flight_step();
}

void landing(FighterRecord& f) {
    if (f.count() > kLandingPause) f.set_count(kLandingPause);
    if (states::round_decided()) return round_end_enter();
    if (states::turn_needed()) return cpu_to_turn();
    if (f.cpu_crouch_request) {
        f.set_count(0);
        if (f.cpu_attack_request) return cpu_attack_start_move(1);
        if (f.cpu_guard_request) return to_guard_crouch();
        return cpu_to_crouch();
    }
    if (f.cpu_attack_request) return cpu_attack_start_move(0);
    if (f.cpu_jump_request) return player_start_jump();
    if (f.cpu_guard_request) return cpu_guard_start();
    const int8_t left = f.count();
    if (left > 0) f.set_count(int8_t(left - 1));
    if (left == 1) player_to_stand();
}

}  // namespace

void cpu_air_step() {
    FighterRecord& f = current();
    switch (f.step) {
    case 0:
        player_anim_step();
        if (states::frame_event() == 0) return;
        f.step = 1;
        f.airborne = 1;
        f.landed_on_solid = 0;
        return;
    case 1:
        return flight(f);
    case 2:
        return landing(f);
    case 3:
        if (--f.wall_cling <= 0) wall_jump_start();
        return;
    default:
        if (f.hit_stop > 0) {
            --f.hit_stop;
            return;
        }
        return air_flight_step();
    }
}

void cpu_action_step() {
    using Routine = void (*)();
    // The computer's table: its standing decision at step 1 comes through
    // the standing step; it never runs action 6.
    static constexpr Routine kCpuActions[11] = {
        player_idle_step, cpu_crouch_step, cpu_air_step, cpu_turn_step, cpu_guard_step, normal_move_step,
        nullptr, hit_reaction_run, round_end_run, round_end_run, thrown_run,
    };
    const uint8_t action = current().action();
    if (action < 11 && kCpuActions[action]) kCpuActions[action]();
}

}  // namespace galvo
