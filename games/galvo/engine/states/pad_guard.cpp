// The pad-driven guarding action: steps 0 standing guard held, 1 standing
// guard released, 2 crouching guard held, 3 crouching guard released.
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

// The posture only selects which attack check is asked; up starts a jump from a crouching guard as
// well.
bool move_or_jump(bool crouching) {
    if (crouching ? crouch_check() : stand_check()) return to_normal_move(), true;
    if (up_check()) return player_start_jump(), true;
    return false;
}

}  // namespace

// Each frame compares the guard input and down with the current step and switches through
// guard_step_set, where the step is 2 * crouching + released.
void pad_guard_step() {
    FighterRecord& f = current();
    const bool down = states::down_held();
    switch (f.step) {
    case 0:
        if (states::round_decided()) return round_end_enter();
        if (states::turn_needed()) return to_turn();
        player_anim_step();
        // Guard and posture can change in the same frame: losing the guard with down held goes
        // from step 0 to step 3.
        if (!guard_check()) return states::guard_step_set(down, true);
        if (down) return states::guard_step_set(true, false);
        move_or_jump(false);
        return;
    case 1:
        player_anim_step();
        // Tested before the guard, so a release that has played out stands up even if guarding is
        // asked for again in that frame.
        if (states::anim_ended()) return player_to_stand();
        if (guard_check()) return states::guard_step_set(down, false);
        if (down) return states::guard_step_set(true, true);
        move_or_jump(false);
        return;
    case 2:
        // Under QZ3 rules a held crouching guard tests neither the round's end nor the need to
        // turn, unlike the standing one.
        if (states::non_qz3()) {
            if (states::round_decided()) return round_end_enter();
            if (states::turn_needed()) return to_turn();
        }
        player_anim_step();
        if (!guard_check()) return states::guard_step_set(down, true);
        if (down) {
            move_or_jump(true);
            return;
        }
        // The guard holds but down was released, so the fighter rises into step 0 without dropping
        // it.
        return states::guard_step_set(false, false);
    default:
        player_anim_step();
        if (states::anim_ended()) return player_to_crouch();
        if (guard_check()) return states::guard_step_set(down, false);
        if (down) {
            move_or_jump(true);
            return;
        }
        return states::guard_step_set(false, true);
    }
}

}  // namespace galvo
