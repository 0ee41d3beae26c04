// The ends of a move: back to standing, crouching, guarding, landing or a
// fall. A computer fighter goes to the computer's entries at once.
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

// The common part of the pad-driven ends into an action: the facing targets,
// the direction, and a buffered special that starts now. False when the
// special took over.
bool pad_end_into(uint8_t action, uint8_t step) {
    FighterRecord& f = current();
    // Under QZ3 rules the facing targets are left as they were.
    if (states::non_qz3()) players_update_facing();
    f.shake_offset() = 0;
    dir_input_update();
    f.dir_input() |= 2;
    f.walk_dir |= 2;
    f.attacking = 0;
    f.air_attacking = 0;
    f.action() = action;
    f.step = step;
    f.substep() = 0;
    if (states::non_qz3() && f.special_buffered) {
        // Cleared before the check, so a buffered special gets one try: if move_end_check refuses,
        // the fighter goes on into the plain action.
        f.special_buffered = 0;
        if (move_end_check(f.side)) {
            // The special starts toward the wanted side at once, since no turn action will run in
            // between. Action 6 replaces the one set above, while step and substep stay as
            // written.
            f.facing = f.facing_wanted;
            f.frame_new() = 1;
            f.action() = 6;
            return false;
        }
    }
    return true;
}

void clear_cancel() {
    if (states::non_qz3()) current().cancel_window = 0;
}

}  // namespace

// Pad and computer fighters part here: the computer resumes its policy and uses its own entry, the
// pad path runs a full standing step in the same call.
void player_to_stand() {
    FighterRecord& f = current();
    clear_cancel();
    if (!f.pad_driven) {
        f.shake_offset() = 0;
        ai_resume_policy();
        return cpu_stand_entry();
    }
    // On false the action is already 6, and a standing step would overwrite its step and attack
    // flags.
    if (pad_end_into(0, 0)) player_idle_step();
}

// Uses the setup without the choice of a next action. The setup leaves step at 1, so the next
// standing step does not repeat it.
void stand_after_turn() {
    clear_cancel();
    if (pad_end_into(0, 0)) player_idle_enter();
}

// The pad path runs the crouch step at once, so a fall, the round's end, a turn or a new move can
// take over within this call.
void player_to_crouch() {
    FighterRecord& f = current();
    clear_cancel();
    if (!f.pad_driven) {
        f.shake_offset() = 0;
        ai_resume_policy();
        return cpu_crouch_entry();
    }
    if (!pad_end_into(1, 0)) return;
    player_anim_set(kAnimCrouchDown, 2);
    pad_crouch_step();
}

// Step 1 is the rising half of the crouch action; with down released it plays to the end of its
// animation and then stands.
void player_to_crouch_rise() {
    FighterRecord& f = current();
    clear_cancel();
    if (!f.pad_driven) return cpu_crouch_rise_entry();
    if (!pad_end_into(1, 1)) return;
    player_anim_set0(kAnimStandUp);
    pad_crouch_step();
}

void player_to_guard() {
    FighterRecord& f = current();
    clear_cancel();
    if (!f.pad_driven) return cpu_guard_entry();
    // Taken before pad_end_into and the animation call, so the guard's height follows the frame
    // the move ended on. Step 2 is the crouching guard, 0 the standing one.
    const bool low = states::crouching_frame();
    if (!pad_end_into(4, low ? 2 : 0)) return;
    player_anim_set0(low ? kAnimCrouchGuard : kAnimGuard);
}

void player_to_landing() {
    FighterRecord& f = current();
    clear_cancel();
    if (!f.pad_driven) {
        ai_resume_policy();
        return cpu_landing_entry();
    }
    landing_enter();
    // landing_enter has set step 2, so this call goes straight to the landing checks and the first
    // count of the pause falls in the same frame.
    pad_air_step();
}

// Pad and computer fighters share this end, because a fall needs no input or policy to begin.
void player_move_end_fall() {
    clear_cancel();
    current().shake_offset() = 0;
    player_start_fall();
}

// Crouching on a crouching frame, else standing: the fighter helpers' end by
// the frame.
void player_move_end() { player_end_by_frame(); }

namespace {
// Runs before the end itself: the computer's standing entry can go on to a new decision in the
// same call, and a spent attack request must not be standing then.
void requests_clear() {
    current().cpu_attack_request = 0;
    current().cpu_repeat = 0;
}
}  // namespace

void player_move_end_stand() {
    requests_clear();
    player_to_stand();
}

void player_move_end_crouch() {
    requests_clear();
    player_to_crouch();
}

void player_move_end_land() {
    requests_clear();
    player_to_landing();
}

// Stores a code and returns whether to end now, as cpu_recovery_choose does, but from the buttons.
// With attack_kind 1, down held and no jump, it stores 5 and returns 0, so the fighter stays in
// the move; releasing down makes it return 1.
int32_t ground_recovery_choose() {
    FighterRecord& f = current();
    auto code = [&f](int8_t c, bool end) {
        f.recover_code = c;
        return int32_t(end);
    };
    if (states::round_decided()) return code(1, true);
    // More than a test: a fighter at or below height 40 that is not on a solid object is set to
    // exactly 40. At 38 it is moved to 40 and counts as grounded.
    if (player_airborne()) return code(6, true);
    if (states::turn_needed()) return code(2, true);
    if (f.attack_kind != 0) {
        if (up_check()) return code(4, true);
        return code(5, !states::down_held());
    }
    if (states::down_held()) return code(3, true);
    return code(4, up_check() != 0);
}

// Call it only after the choice returned nonzero; a stored 4 with a result of 0 would otherwise
// start a jump nobody asked for.
void ground_recovery_run() {
    switch (current().recover_code) {
    case 0:
        return player_to_stand();
    case 1:
        return round_end_enter();
    case 2:
        return to_turn();
    case 3:
        return to_crouch();
    case 4:
        return player_start_jump();
    case 5:
        return player_to_crouch_rise();
    case 6:
        return player_move_end_fall();
    default:
        return;  // no such end: the move goes on
    }
}

}  // namespace galvo
