// The pad-driven fighter's routine: its start in the round, its run each
// frame through the pad action table, and its end.
#include "games/galvo/engine/characters/character_module.h"
#include "games/galvo/engine/fighters/fighter_timers.h"
#include "games/galvo/engine/movement/movement.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/characters/character_calls.h"
#include "games/galvo/engine/cpu/cpu_fighter.h"
#include "games/galvo/engine/cpu/fetch.h"
#include "games/galvo/engine/cpu/reactions.h"
#include "games/galvo/engine/reactions/reactions.h"
#include "games/galvo/engine/states/state_frames.h"
#include "games/galvo/engine/vitality/vitality_update.h"

namespace galvo {

using states::current;

namespace {

using Routine = void (*)();

// By action: 0 standing, 1 crouching, 2 airborne, 3 turning, 4 guard,
// 5 normal move, 6 special move, 7 hit reaction, 8 and 9 round end,
// 10 thrown.
constexpr Routine kPadActions[11] = {
    player_idle_step, pad_crouch_step, pad_air_step, pad_turn_step, pad_guard_step, normal_move_step,
    special_move_step, hit_reaction_run, round_end_run, round_end_run, thrown_run,
};

template <typename T>
void count_down(T& v) {
    if (v > 0) --v;
}

void start() {
    FighterRecord& f = current();
    f.phase() = 1;
    character_module_init();
    player_activate();
    f.dir_input() = 2;
    f.walk_dir = 2;
    player_anim_set0(kAnimEnter);
}

// Under QZ3 rules the routine counts the fighter's timers itself; the stun
// guard is not counted.
void qz3_timers() {
    FighterRecord& f = current();
    if (run_state.special_stage) {
        count_down(f.effect_guard);
        vitality_refill(&f);
    }
    count_down(f.rehit_guard);
    count_down(f.throw_protect);
    count_down(f.stun_timer);
    if (f.stun_timer == 0) f.stun_points = 0;
}

void run() {
    FighterRecord& f = current();
    const bool qz3 = f.rules_edition() == 0;
    if (!qz3) f.special_buffer_ok = 0;
    input_track();
    if (fighters_frozen) return player_anim_step();
    if (qz3) {
        qz3_timers();
    } else {
        fighter_timers_tick();
    }
    if (f.thrower < 0) return player_follow_holder();
    // An action past the table is no action: the fighter keeps its pose.
    if (f.action() < 11) kPadActions[f.action()]();
    // Under QZ3 rules the vitality is taken up only while the fighter fights.
    if (!qz3 || f.phase() == 1) player_vitality_update();
}

}  // namespace

void fighter_routine_pad() {
    switch (current().phase()) {
    case 0:
        return start();
    case 1:
        return run();
    default:
        return fighter_out_routine();
    }
}

}  // namespace galvo
