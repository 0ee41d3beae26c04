// The computer fighter's entries after a move (standing, crouching, rising,
// guarding, landing), its forms of the turn, the crouch and the attack start
// from its request bytes, and its move-end choice.
#include "games/galvo/engine/fighters/post_step.h"
#include "games/galvo/engine/movement/movement.h"
#include "games/galvo/engine/characters/character_calls.h"
#include "games/galvo/engine/cpu/cpu_fighter.h"
#include "games/galvo/engine/cpu/fetch.h"
#include "games/galvo/engine/reactions/reactions.h"
#include "games/galvo/engine/states/state_frames.h"
#include "games/galvo/engine/vitality/jumps.h"

namespace galvo {

using states::current;

namespace {

// Every entry first faces and pushes the fighters apart again.
void entry(uint8_t action, uint8_t step) {
    players_update_facing();
    fighters_push_apart();
    FighterRecord& f = current();
    f.action() = action;
    f.step = step;
    f.substep() = 0;
}

}  // namespace

// Step 0 makes player_idle_step run the standing setup before it hands over to cpu_stand_decide,
// so the entry and the first decision fall in one call.
void cpu_stand_entry() {
    entry(0, 0);
    FighterRecord& f = current();
    // Bit 2 marks that no direction is held, while the low bit keeps the last one: 1 becomes 3 and
    // 0 becomes 2.
    f.dir_input() |= 2;
    f.walk_dir |= 2;
    f.attacking = 0;
    f.air_attacking = 0;
    // A nonzero result ends the entry here with step still 0, so the standing setup waits for the
    // next player_idle_step.
    if (cpu_recovery_reaction_point()) return;
    player_idle_step();
}

// Counterpart of the pad path in player_to_crouch, with the same animation variant, but it raises
// cpu_step_again where the pad path calls its crouch step directly.
void cpu_crouch_entry() {
    entry(1, 0);
    player_anim_set(kAnimCrouchDown, 2);
    cpu_step_again = 1;
}

void cpu_crouch_rise_entry() {
    entry(1, 1);
    player_anim_set0(kAnimStandUp);
    cpu_step_again = 1;
}

void cpu_guard_entry() {
    // Read before entry and the animation call, since player_anim_set0 replaces the frame this
    // test looks at.
    const bool low = states::crouching_frame();
    entry(4, low ? 2 : 0);
    player_anim_set0(low ? kAnimCrouchGuard : kAnimGuard);
    cpu_recovery_reaction_point();
}

void cpu_landing_entry() {
    players_update_facing();
    fighters_push_apart();
    landing_enter();
    cpu_step_again = 1;
}

// Kind 1 is passed for a crouching start and 0 for a standing one; ground_recovery_choose later
// reads any nonzero kind as a move that ends in a crouch.
void cpu_attack_start_move(uint8_t kind) {
    FighterRecord& f = current();
    f.action() = 5;
    f.attacking = 1;
    f.attack_kind = kind;
    f.step = 0;
    f.substep() = 0;
    f.cpu_attack_started = 1;
    cpu_step_again = 1;
}

void cpu_to_turn() {
    FighterRecord& f = current();
    // The new facing is taken before any request is looked at, so an attack, guard or jump started
    // below already faces the opponent's side and turn_needed turns false.
    f.facing = f.facing_wanted;
    f.frame_new() = 1;
    if (f.cpu_crouch_request) {
        if (f.cpu_attack_request) return cpu_attack_start_move(1);
        if (f.cpu_guard_request) return to_guard_crouch();
        f.action() = 3, f.step = 1, f.substep() = 0;
        return player_anim_set0(kAnimCrouchTurn);
    }
    // Attack beats jump and jump beats guard; the crouching branch above has no jump.
    if (f.cpu_attack_request) return cpu_attack_start_move(0);
    if (f.cpu_jump_request) return player_start_jump();
    if (f.cpu_guard_request) return player_set_state4();
    // Turning while walking: straight back to standing.
    if ((f.cpu_walk_dir & 2) == 0) return cpu_stand_entry();
    f.action() = 3, f.step = 0, f.substep() = 0;
    player_anim_set0(kAnimStandTurn);
}

void cpu_to_crouch() {
    FighterRecord& f = current();
    if (f.cpu_attack_request) return cpu_attack_start_move(1);
    if (f.cpu_guard_request) return to_guard_crouch();
    f.action() = 1, f.step = 0, f.substep() = 0;
    player_anim_set0(kAnimCrouchDown);
}

// Stores an end code and returns whether the move may end now. The two are separate: a crouching
// fighter with no jump request and cpu_crouch_request set stores 5 but returns 0, so the move goes
// on.
int32_t cpu_recovery_choose() {
    FighterRecord& f = current();
    auto code = [&f](int8_t c, bool end) {
        f.recover_code = c;
        return int32_t(end);
    };
    if (states::crouching_frame()) {
        if (states::round_decided()) return code(1, true);
        if (f.cpu_jump_request) return code(4, true);
        return code(5, f.cpu_crouch_request == 0);
    }
    if (states::round_decided()) return code(1, true);
    if (states::turn_needed()) return code(2, true);
    if (f.cpu_crouch_request) return code(3, true);
    const FighterRecord* o = f.opponent.get();
    // Stays null without an opponent or without a running animation, and the test below then fails
    // quietly.
    const auto* of = o ? reinterpret_cast<const FighterFrame*>(o->anim.get()) : nullptr;
    if (f.ai_watch_low && of && of->crouching) {
        // The request is raised along with the code, so later steps that read it also see a wish
        // to crouch.
        f.cpu_crouch_request = 1;
        return code(3, true);
    }
    return code(4, f.cpu_jump_request != 0);
}

// Acts on the stored code alone. The caller has to honour the result of cpu_recovery_choose first,
// because a code is stored even when that result is 0.
void cpu_recovery_run() {
    switch (current().recover_code) {
    case 0:
        return cpu_stand_entry();
    case 1:
        return round_end_enter();
    case 2:
        return cpu_to_turn();
    case 3:
        return cpu_to_crouch();
    case 4:
        return player_start_jump();
    case 5:
        return cpu_crouch_rise_entry();
    default:
        return;  // the computer has no fall end
    }
}

}  // namespace galvo
