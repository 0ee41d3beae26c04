// The transitions between the basic actions: into guarding, a normal move, a
// fall, a turn and crouching.
#include "games/galvo/engine/battle_sound/fighter_sounds.h"
#include "games/galvo/engine/characters/character_calls.h"
#include "games/galvo/engine/cpu/cpu_fighter.h"
#include "games/galvo/engine/cpu/fetch.h"
#include "games/galvo/engine/cpu/reactions.h"
#include "games/galvo/engine/reactions/reactions.h"
#include "games/galvo/engine/run/stage_order.h"
#include "games/galvo/engine/states/state_frames.h"
#include "games/galvo/engine/vitality/jumps.h"

namespace galvo {

using states::current;

namespace {
constexpr int8_t kCancelWindow = 5;

void enter(uint8_t action, uint8_t step) {
    FighterRecord& f = current();
    f.action() = action;
    f.step = step;
    f.substep() = 0;
}
}  // namespace

void player_set_state4() {
    enter(4, 0);
    player_anim_set0(kAnimGuard);
}

void to_guard_crouch() {
    enter(4, 2);
    player_anim_set0(kAnimCrouchGuard);
}

void to_normal_move() {
    FighterRecord& f = current();
    // Under QZ3 rules a move does not start in a frame of the rare chance.
    if (f.rules_edition() == 0 && rare_chance_flag) return;
    enter(5, 0);
    f.attacking = 1;
    if (f.rules_edition() != 0) f.cancel_window = kCancelWindow;
}

void player_start_fall() {
    FighterRecord& f = current();
    enter(2, 1);
    f.vx = f.vy = f.ax = 0;
    f.ay = kGravity;
    f.airborne = 1;
    player_anim_set0(kAnimFall);
}

void landing_enter() {
    FighterRecord& f = current();
    f.attacking = 0;
    f.air_attacking = 0;
    enter(2, 2);
    f.set_count(kLandingPause);
    f.airborne = 0;
    fighter_sound_47();
    player_anim_set0(kAnimLanding);
}

void to_turn() {
    FighterRecord& f = current();
    f.facing = f.facing_wanted;
    f.frame_new() = 1;
    if (states::down_held()) {
        if (crouch_check()) return to_normal_move();
        if (guard_check()) return to_guard_crouch();
        enter(3, 1);
        return player_anim_set0(kAnimCrouchTurn);
    }
    if (stand_check()) return to_normal_move();
    if (up_check()) return player_start_jump();
    if (guard_check()) return player_set_state4();
    // Walking on: no turn animation, the fighter stands facing the new way
    // and walks from the next frame.
    if (states::sideways_held()) return stand_after_turn();
    enter(3, 0);
    player_anim_set0(kAnimStandTurn);
}

void to_crouch() {
    if (crouch_check()) return to_normal_move();
    if (guard_check()) return to_guard_crouch();
    enter(1, 0);
    player_anim_set0(kAnimCrouchDown);
}

}  // namespace galvo
