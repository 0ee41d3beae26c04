// The computer-driven crouching, turning and guarding actions: the pad's
// steps with the computer's request bytes in place of the buttons and the
// character's checks, each step asking the reaction decisions first.
#include "games/galvo/engine/characters/character_calls.h"
#include "games/galvo/engine/cpu/cpu_fighter.h"
#include "games/galvo/engine/cpu/fetch.h"
#include "games/galvo/engine/reactions/reactions.h"
#include "games/galvo/engine/states/state_frames.h"
#include "games/galvo/engine/vitality/jumps.h"

namespace galvo {

using states::current;

namespace {

// Returns true when a request was taken. The fighter may then be in another action, so the caller
// must return without touching step or animation. Attack wins over guard when both are set.
bool crouching_requests() {
    const FighterRecord& f = current();
    if (f.cpu_attack_request) return cpu_attack_start_move(1), true;
    if (f.cpu_guard_request) return to_guard_crouch(), true;
    return false;
}

// The standing order is attack, jump, guard; the first one set wins.
bool standing_requests() {
    const FighterRecord& f = current();
    if (f.cpu_attack_request) return cpu_attack_start_move(0), true;
    if (f.cpu_jump_request) return player_start_jump(), true;
    if (f.cpu_guard_request) return cpu_guard_start(), true;
    return false;
}

}  // namespace

// Step 0 is held down and step 1 is rising. Leaving the ground, the round's end, a needed turn and
// a reaction are tested in that order before any request.
void cpu_crouch_step() {
    FighterRecord& f = current();
    player_anim_step();
    if (player_airborne()) return player_start_fall();
    if (states::round_decided()) return round_end_enter();
    if (states::turn_needed()) return cpu_to_turn();
    if (cpu_reaction_point()) return;
    if (f.cpu_crouch_request) {
        if (crouching_requests() || f.step == 0) return;
        // Reached only from step 1: a crouch asked for again during the rise goes back down,
        // carrying the current frame event into the new animation.
        f.step = 0;
        return states::anim_keep_timer(kAnimCrouchDown, states::frame_event());
    }
    if (standing_requests()) return;
    if (f.step == 0) {
        // While the frame event is 2 the rise waits; step stays 0, so the test is made again next
        // frame.
        if (states::frame_event() != 2) {
            f.step = 1;
            states::anim_keep_timer(kAnimStandUp, states::frame_event());
        }
        return;
    }
    if (states::anim_ended()) player_to_stand();
}

// Step 0 is the standing turn and step 1 the crouching one. A changed crouch request swaps the
// animation part way through the turn.
void cpu_turn_step() {
    FighterRecord& f = current();
    player_anim_step();
    if (states::round_decided()) return round_end_enter();
    if (cpu_reaction_point()) return;
    if (f.cpu_crouch_request) {
        // Read before step is overwritten, so the crouching animation is started only on the frame
        // of the change.
        const bool was_standing = f.step == 0;
        f.step = 1;
        if (crouching_requests()) return;
        if (states::anim_ended()) return player_to_crouch();
        if (was_standing) states::anim_keep_timer(kAnimCrouchTurn, states::frame_event());
        return;
    }
    // Turning while walking: straight back to standing.
    if (f.step == 0 && (f.cpu_walk_dir & 2) == 0) return player_to_stand();
    if (standing_requests()) return;
    if (states::anim_ended()) return player_to_stand();
    if (f.step == 1) {
        f.step = 0;
        states::anim_keep_timer(kAnimStandTurn, states::frame_event());
    }
}

void cpu_guard_start() {
    FighterRecord& f = current();
    if (f.cpu_guard_kind == 2) {
        to_guard_crouch();
        f.step = 1;  // the next frame's step holds it crouching while the request stays
        return;
    }
    player_set_state4();
}

// Bit 0 of step means the guard is being released, and a step of 2 or more means it is crouching:
// step 3 is a crouching release.
void cpu_guard_step() {
    FighterRecord& f = current();
    const bool released = f.step & 1;
    const bool was_crouching = f.step >= 2;
    // A crouching guard skips the round-end and turn tests unless non_qz3() holds.
    if (!was_crouching || states::non_qz3()) {
        if (states::round_decided()) return round_end_enter();
        if (states::turn_needed()) return cpu_to_turn();
    }
    if (cpu_reaction_point()) return;
    player_anim_step();
    const bool crouching = f.cpu_guard_kind != 1;
    // A finished release leaves the guard before the request is read, so a guard request on that
    // same frame doesn't prolong it here.
    if (released && states::anim_ended()) return was_crouching ? player_to_crouch() : player_to_stand();
    if (!f.cpu_guard_request) {
        if (!released) states::guard_step_set(crouching, true);
        return;
    }
    if (f.cpu_attack_request) return cpu_attack_start_move(f.cpu_crouch_request ? 1 : 0);
    if (f.cpu_jump_request) return player_start_jump();
    // Sets the step only when resuming from a release or changing height, so a steadily held guard
    // is left to run on.
    if (released || crouching != was_crouching) states::guard_step_set(crouching, false);
}

}  // namespace galvo
