// The pad-driven fighter's routine: the round start, the frame through the
// action table, the freeze, the hold, the timers of each rules edition, the
// move actions and the end phase.
#include <gtest/gtest.h>

#include "games/galvo/engine/characters/character_module.h"
#include "games/galvo/engine/fighters/fighter_loop.h"
#include "games/galvo/engine/reactions/reaction_tables.h"
#include "games/galvo/tests/states/states_guard.h"

namespace galvo {
namespace {

using PadRoutineTest = StatesGuard;

TEST_F(PadRoutineTest, TheStartActivatesTheFighterInItsEntryPose) {
    // Character 11's module fills the side's table, its init in word 0.
    FighterRecord& f = f0();
    f.phase() = 0, f.dir_input() = 1, f.walk_dir = 0, f.character = 11;
    fighter_table(f.side).words[fighter_table_word::init] = 0;
    fighter_routine_pad();
    EXPECT_EQ(f.phase(), 1);
    EXPECT_EQ(fighter_table(f.side).words[fighter_table_word::init],
              routine_word(character_module_table.inits[character_module_entry(f.character, f.pad_driven)]))
        << "the character's pad-driven module started";
    EXPECT_EQ(f.active(), 1) << "activated";
    EXPECT_EQ(f.dir_input(), 2);
    EXPECT_EQ(f.walk_dir, 2);
    EXPECT_EQ(anim_set(f), 1);
    EXPECT_EQ(anim_variant(f), 0);
}

TEST_F(PadRoutineTest, TheFighterLoopRunsItForPadDrivenFighters) {
    // Two pad-driven fighters entering the round: the first frame starts
    // both, the second stands them, the third walks side 0 to the right.
    for (FighterRecord& f : fighters) f.phase() = 0, f.character = 0;
    players_frame();
    for (const FighterRecord& f : fighters) {
        EXPECT_EQ(f.phase(), 1);
        EXPECT_EQ(f.active(), 1);
        EXPECT_EQ(anim_set(f), 1);
    }
    players_frame();
    for (const FighterRecord& f : fighters) {
        EXPECT_EQ(f.action(), 0);
        EXPECT_EQ(f.step, 1);
        EXPECT_EQ(anim_set(f), 0);
    }
    const int32_t x = f0().x;
    f0().buttons = kButtonRight;
    players_frame();
    EXPECT_EQ(f0().x - x, 0x280 * 256) << "character 0's forward walk under GALVO rules";
}

// The action routine's probe lands a blow on the fighter it runs for.
int32_t blow_in_action(const char* routine) {
    state_hook(routine);
    if (std::string(routine) != "input_track") blow_lands(*hot_state().current_fighter);
    return 0;
}

TEST_F(PadRoutineTest, EachFrameRunsTheInputTheActionAndTheVitality) {
    // A blow landed by the action routine is taken up in the same frame: the
    // vitality update comes after the action.
    struct Case {
        uint8_t action;
        const char* routine;  // the probe the action routine reaches
    } const cases[] = {
        {5, "normal_attack"}, {6, "special_move"},
    };
    for (const Case& c : cases) {
        FighterRecord& f = f0();
        f.vitality = f.vitality_seen = 100, f.hit_toggle = 0;
        f.action() = c.action, f.special_buffer_ok = 1;
        probe_hook = blow_in_action;
        state_calls.clear();
        fighter_routine_pad();
        EXPECT_EQ(state_calls, (std::vector<std::string>{"input_track", c.routine})) << int(c.action);
        EXPECT_TRUE(blow_taken_up(f)) << int(c.action);
        EXPECT_EQ(f.special_buffer_ok, 0);
    }
    // Actions 7 to 9 run the hit reaction and the round end: a knock-back
    // starts its shake and push, a round end its first 5-frame pause.
    probe_hook = state_hook;
    struct Real {
        uint8_t action;
        int8_t count;
    } const reals[] = {{7, -1}, {8, 5}, {9, 5}};
    for (const Real& r : reals) {
        FighterRecord& f = f0();
        f.vitality = f.vitality_seen = 100;
        f.action() = r.action, f.step = 0, f.reaction_type = 0, f.reaction_strength = 1, f.hit_stop = 0;
        f.round_end_kind = r.action == 8 ? 0 : 1;
        state_calls.clear();
        fighter_routine_pad();
        EXPECT_EQ(state_calls, (std::vector<std::string>{"input_track"})) << int(r.action);
        EXPECT_EQ(f.action(), r.action);
        EXPECT_EQ(f.step, 1) << int(r.action);
        if (r.count >= 0) {
            EXPECT_EQ(f.count(), r.count) << int(r.action);
        } else {
            EXPECT_EQ(f.shake_list.get(), kShakeList);
        }
    }
    // Action 10 runs the thrown fighter's routine: a throw of kind 0 lifts it off.
    probe_hook = state_hook;
    FighterRecord& thrown = f0();
    thrown.vitality = thrown.vitality_seen = 100;
    thrown.action() = 10, thrown.step = thrown.substep() = 0, thrown.throw_kind = 0, thrown.flying = 0;
    state_calls.clear();
    fighter_routine_pad();
    EXPECT_EQ(state_calls, (std::vector<std::string>{"input_track"}));
    EXPECT_EQ(thrown.flying, 1);
    EXPECT_EQ(thrown.airborne, -2);
    // An action past the table: nothing runs but the frame's own work, the
    // vitality update with it.
    f0().action() = 11;
    blow_lands(f0());
    state_calls.clear();
    fighter_routine_pad();
    EXPECT_EQ(state_calls, (std::vector<std::string>{"input_track"}));
    EXPECT_TRUE(blow_taken_up(f0()));
}

TEST_F(PadRoutineTest, FrozenFightersOnlyAnimate) {
    FighterRecord& f = f0();
    f.action() = 0, f.step = 1, f.buttons = kButtonRight;
    player_anim_set0(kAnimStand);
    f.rehit_guard = 3;
    blow_lands(f);
    fighters_frozen = 1;
    const int32_t x = f.x;
    fighter_routine_pad();
    EXPECT_EQ(state_calls, (std::vector<std::string>{"input_track"}));
    EXPECT_TRUE(blow_untouched(f)) << "no vitality update";
    EXPECT_EQ(f.frame_timer(), kShown - 1);
    EXPECT_EQ(f.x, x);
    EXPECT_EQ(f.rehit_guard, 3);
    EXPECT_EQ(f.dir_input(), 0) << "no input taken";
}

TEST_F(PadRoutineTest, AHeldFighterFollowsItsHolderAndDoesNothingElse) {
    // The holder (side 1, facing left at x 250) on a frame of hold point 1:
    // the held fighter goes 30 pixels in front of it and 12 up.
    static HoldEntry points[2];
    static uint32_t by_character[kCharacters];
    static uint8_t holder_frame[24];
    points[1] = HoldEntry{30, 12, 0, 0};
    for (uint32_t& p : by_character) p = uint32_t(reinterpret_cast<uintptr_t>(points));
    holder_frame[16] = 1;
    hot_state().fighter_table[1].words[10] = uint32_t(reinterpret_cast<uintptr_t>(by_character));
    FighterRecord& holder = fighters[1];
    holder.anim = holder_frame, holder.facing = 0, holder.thrower = 1;

    FighterRecord& f = f0();
    f.thrower = -1, f.action() = 0, f.step = 1, f.buttons = kButtonRight;
    blow_lands(f);
    fighter_routine_pad();
    EXPECT_EQ(state_calls, (std::vector<std::string>{"input_track"}));
    EXPECT_TRUE(blow_untouched(f)) << "no vitality update";
    EXPECT_EQ(f.x_px(), 280);
    EXPECT_EQ(f.y_px(), 52);
    EXPECT_EQ(anim_set(f), 31);
    EXPECT_EQ(f.dir_input(), 0) << "no standing step ran";
}

TEST_F(PadRoutineTest, TheTimersByRulesEdition) {
    // QZ3 leaves the stun guard; the others count it with the rest.
    struct Case {
        uint8_t rules;
        int16_t stun_guard;
    } const cases[] = {{0, 5}, {1, 4}, {2, 4}};
    for (const Case& c : cases) {
        FighterRecord& f = f0();
        f.rules_edition() = c.rules, f.action() = 7;
        f.rehit_guard = 2, f.throw_protect = 2, f.stun_timer = 1, f.stun_points = 9, f.stun_guard = 5;
        fighter_routine_pad();
        EXPECT_EQ(f.rehit_guard, 1) << int(c.rules);
        EXPECT_EQ(f.throw_protect, 1) << int(c.rules);
        EXPECT_EQ(f.stun_timer, 0) << int(c.rules);
        EXPECT_EQ(f.stun_points, 0) << int(c.rules);
        EXPECT_EQ(f.stun_guard, c.stun_guard) << int(c.rules);
    }
}

// The attack's probe lands a blow and ends the fighter's fight, as a
// knock-out does, with its flight already done (knock-out action 1).
int32_t knock_out_in_reaction(const char* routine) {
    blow_in_action(routine);
    if (std::string(routine) == "normal_attack") {
        hot_state().current_fighter->phase() = 2;
        hot_state().current_fighter->action() = 1;
    }
    return 0;
}

TEST_F(PadRoutineTest, UnderQz3TheVitalityIsTakenUpOnlyWhileFighting) {
    // A fighter whose reaction ended its fight leaves the blow untaken under
    // every rules edition (the other editions' vitality update itself looks
    // at the phase); one still fighting takes it up.
    struct Case {
        uint8_t rules;
        bool fight_ends, taken;
    } const cases[] = {{0, true, false}, {0, false, true}, {2, true, false}, {2, false, true}};
    for (const Case& c : cases) {
        FighterRecord& f = f0();
        f.phase() = 1, f.rules_edition() = c.rules, f.action() = 5;
        f.vitality = f.vitality_seen = 100, f.hit_toggle = 0, f.finished = 0;
        probe_hook = c.fight_ends ? knock_out_in_reaction : blow_in_action;
        state_calls.clear();
        fighter_routine_pad();
        EXPECT_EQ(blow_taken_up(f), c.taken) << int(c.rules) << " " << c.fight_ends;
        if (!c.taken) {
            EXPECT_TRUE(blow_untouched(f)) << int(c.rules);
        }
        if (!c.fight_ends) continue;
        probe_hook = state_hook;
        state_calls.clear();
        fighter_routine_pad();
        EXPECT_TRUE(state_calls.empty()) << "phase 2: only the out routine";
        EXPECT_EQ(f.finished, 1) << "the knock-out with its flight done finishes";
    }
}

TEST_F(PadRoutineTest, TheNormalMoveCountsItsCancelWindowOutsideHitStop) {
    struct Case {
        uint8_t rules;
        int8_t hit_stop, window, window_after;
    } const cases[] = {{2, 0, 5, 4}, {2, 3, 5, 5}, {2, 0, 0, 0}, {0, 0, 5, 5}};
    for (const Case& c : cases) {
        FighterRecord& f = f0();
        f.rules_edition() = c.rules, f.action() = 5, f.attacking = 0;
        f.hit_stop = c.hit_stop, f.cancel_window = c.window;
        normal_move_step();
        EXPECT_EQ(f.cancel_window, c.window_after) << int(c.rules) << " " << int(c.hit_stop);
        EXPECT_EQ(f.attacking, 1);
    }
    // A move started from standing opens the window for 5 frames (not under QZ3).
    f0().rules_edition() = 2, f0().cancel_window = 0;
    to_normal_move();
    EXPECT_EQ(f0().action(), 5);
    EXPECT_EQ(f0().cancel_window, 5);
    f0().rules_edition() = 0, f0().cancel_window = 0, f0().action() = 0;
    rare_chance_flag = 1;
    to_normal_move();
    EXPECT_EQ(f0().action(), 0) << "QZ3: no move in a frame of the rare chance";
}

TEST_F(PadRoutineTest, TheSpecialMoveAndItsRoundEndOnStage13) {
    struct Case {
        const char* what;
        uint8_t pad, character, special;
        uint16_t stage;
        int8_t winner;
        bool special_run, round_end;
    } const cases[] = {
        {"a special", 1, 10, 0, 13, 1, true, false},
        {"character 10 on stage 13, round decided", 1, 10, 1, 13, 1, true, true},
        {"round not decided", 1, 10, 1, 13, 0, true, false},
        {"another character", 1, 9, 1, 13, 1, true, false},
        {"another special stage", 1, 10, 1, 12, 1, true, false},
        {"the computer never runs one", 0, 10, 1, 13, 1, false, false},
    };
    for (const Case& c : cases) {
        FighterRecord& f = f0();
        f.pad_driven = c.pad, f.character = c.character, f.cancel_window = 3;
        run_state.special_stage = c.special, run_state.stage = c.stage, round_work.round_winner = c.winner;
        f.round_end_kind = 7;  // the round-end entry sets 0, 1 or 2
        state_calls.clear();
        special_move_step();
        EXPECT_EQ(called("special_move"), c.special_run) << c.what;
        EXPECT_EQ(f.round_end_kind != 7, c.round_end) << c.what;
        if (c.pad) {
            EXPECT_EQ(f.cancel_window, 0) << c.what;
        }
    }
}

}  // namespace
}  // namespace galvo
