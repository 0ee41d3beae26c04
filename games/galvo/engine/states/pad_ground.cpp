// The pad-driven crouching and turning actions.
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

// Without down held: a standing move, a jump or a standing guard; 1 when one
// started.
bool standing_choice() {
    // A move comes before a jump and a jump before a guard. The crouching choice has no jump, so
    // up is ignored while down is held.
    if (stand_check()) return to_normal_move(), true;
    if (up_check()) return player_start_jump(), true;
    if (guard_check()) return player_set_state4(), true;
    return false;
}

// With down held: a crouching move or a crouching guard.
bool crouching_choice() {
    if (crouch_check()) return to_normal_move(), true;
    if (guard_check()) return to_guard_crouch(), true;
    return false;
}

}  // namespace

// Step 0 is going down or staying down, step 1 is rising. The animation advances first, so the
// frame tests below see this frame's event and end flag.
void pad_crouch_step() {
    FighterRecord& f = current();
    player_anim_step();
    if (player_airborne()) return player_start_fall();
    if (states::round_decided()) return round_end_enter();
    if (states::turn_needed()) return to_turn();
    if (f.step == 0) {
        if (states::down_held()) {
            crouching_choice();
            return;
        }
        if (standing_choice()) return;
        // Standing up, from the frame the crouch has reached.
        if (states::frame_event() != 2) {
            f.step = 1;
            // The crouch frame's event code serves as the variant of the rising animation, so
            // event 1 starts it at variant 1. Keeping the timer avoids a jerk when down is tapped.
            states::anim_keep_timer(kAnimStandUp, states::frame_event());
        }
        return;
    }
    if (states::down_held()) {
        if (crouching_choice()) return;
        // Down pressed again while rising: the same switch in reverse, from the frame the rise has
        // reached.
        f.step = 0;
        return states::anim_keep_timer(kAnimCrouchDown, states::frame_event());
    }
    if (standing_choice()) return;
    if (states::anim_ended()) player_to_stand();
}

// The facing was already changed in to_turn; this only plays the turn out. Step 0 is the standing
// turn, step 1 the crouching one, and down moves between them without losing the animation's
// place.
void pad_turn_step() {
    FighterRecord& f = current();
    player_anim_step();
    if (states::round_decided()) return round_end_enter();
    if (f.step == 0) {
        if (states::down_held()) {
            // Set before the choice, which overwrites it when a move or guard starts.
            f.step = 1;
            if (crouching_choice()) return;
            if (states::anim_ended()) return player_to_crouch();
            return states::anim_keep_timer(kAnimCrouchTurn, states::frame_event());
        }
        // A held direction cuts the turn short, so walking does not wait for the animation.
        if (states::sideways_held()) return player_to_stand();
        if (standing_choice()) return;
        if (states::anim_ended()) player_to_stand();
        return;
    }
    if (states::down_held()) {
        if (crouching_choice()) return;
        if (states::anim_ended()) player_to_crouch();
        return;
    }
    if (standing_choice()) return;
    if (states::anim_ended()) return player_to_stand();
    // Down was let go before the crouching turn ended, so the rest plays as a standing turn.
    f.step = 0;
    states::anim_keep_timer(kAnimStandTurn, states::frame_event());
}

}  // namespace galvo
