/*
 * Drives a computer-controlled fighter by phase: the start routine sets phase 1, so later calls
 * run the per-frame routine, and any phase but 0 and 1 goes to the leaving routine. The frame
 * routine clears its marks and ticks timers, then lets special situations end the frame before the
 * script interpreter gets its turn. The standing decision is a priority chain in which the first
 * condition that applies starts its action and ends the step.
 */
#include "games/galvo/engine/cpu/cpu_fighter.h"

#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/characters/char8/char8.h"
#include "games/galvo/engine/characters/character_calls.h"
#include "games/galvo/engine/characters/character_module.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/cpu/fetch.h"
#include "games/galvo/engine/cpu/interpreter_tables.h"
#include "games/galvo/engine/cpu/script_reader.h"
#include "games/galvo/engine/cpu/script_select.h"
#include "games/galvo/engine/fighters/fighter_timers.h"
#include "games/galvo/engine/judge/match_state.h"
#include "games/galvo/engine/movement/movement.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/reactions/reactions.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/states/basic_states.h"
#include "games/galvo/engine/vitality/jumps.h"
#include "games/galvo/engine/vitality/vitality_update.h"

namespace galvo {
namespace {

FighterRecord& me() { return *hot_state().current_fighter; }

// The box of opportunity kind 3: only its x size, the character's, is not 0.
void ai_zone_init(FighterRecord& f) {
    // An out-of-range character number uses row 0, which keeps the table index valid.
    const int c = f.character < kCpuCharacters ? f.character : 0;
    f.ai_zone[0] = 0, f.ai_zone[1] = 0, f.ai_zone[2] = int8_t(ai_zone_x_sizes[c]), f.ai_zone[3] = 0;
}

}  // namespace

void fighter_routine_cpu() {
    switch (me().phase()) {
        case 0: return cpu_fighter_start();
        case 1: return cpu_fighter_run();
        default: return fighter_out_routine();
    }
}

void cpu_fighter_start() {
    FighterRecord& f = me();
    f.phase() = 1;
    character_module_init();
    player_activate();
    ai_zone_init(f);
    const int c = f.character < kCpuCharacters ? f.character : 0;
    f.ai_threat_mode = 2;
    ai_select_scripts();
    f.ai_level = 0, f.ai_phase = 0, f.ai_step = 0, f.ai_flow = 0;
    f.dir_input() = 2;
    f.walk_dir = 2;
    if (match_state.round_index == 0) {
        f.ai_alt_choices = 0;
    } else if (match_state.round_index == 1) {
        // In the second round a fighter with a round won keeps 0 and one without gets 1; the first
        // round gives 0 and every later one 1.
        f.ai_alt_choices = f.rounds_won ? 0 : 1;
    } else {
        f.ai_alt_choices = 1;
    }
    f.ai_air_height_gap = ai_air_height_gaps[c];
    f.ai_air_min_height = f.character == 7 ? 104 : 120;
    player_anim_set0(1);
    // Comes last, so the round start hook finds the fields above already set.
    ai_round_start();
}

void cpu_fighter_run() {
    FighterRecord& f = me();
    // Cleared ahead of every early return, so no mark from the previous frame survives a frozen or
    // held frame.
    f.ai_threat_started = 0, f.ai_opp_started = 0, f.ai_opp_blocked = 0;
    fighter_timers_tick();
    if (f.character == 8) {
        if (match_state.round_index == 0 && round_entrance) return char_state_dispatch();
        if (!(f.step == 3 && f.attack_button == 0)) char8_palette_restore();
    }
    // Tested before the hold, so a held fighter in a freeze only steps its animation and does not
    // follow its holder.
    if (fighters_frozen) return player_anim_step();
    // A negative `thrower` means this fighter is being held: its position follows the holder and
    // the interpreter does not run.
    if (f.thrower < 0) return player_follow_holder();
    ai_frame();
}

void cpu_stand_decide() {
    FighterRecord& f = me();
    // Set before any exit, so whichever action starts below already has the scripted direction.
    f.dir_input() = f.cpu_walk_dir;
    if (round_work.round_winner) return round_end_enter();
    if (f.facing_wanted != f.facing) return cpu_to_turn();
    if (f.cpu_crouch_request) return cpu_to_crouch();
    // A reaction outranks the requested attack, jump and guard, but turning and crouching come
    // before it.
    if (cpu_reaction_point()) return;
    if (f.cpu_attack_request) return cpu_attack_start_move(0);
    if (f.cpu_jump_request) return player_start_jump();
    if (f.cpu_guard_request) return cpu_guard_start();
    // The fighter stood on something solid that is no longer under it; clearing the mark first
    // keeps the same landing from starting a second fall.
    if (f.landed_on_solid && !f.on_solid) {
        f.landed_on_solid = 0;
        return player_start_fall();
    }
    player_walk();
}

}  // namespace galvo
