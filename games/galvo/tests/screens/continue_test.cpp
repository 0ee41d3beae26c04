// The continue screens and the all clear: the continue texts (never twice in
// a row, a row of unchosen entries giving entry 0), the winner's quote of a
// mirror match of character 5, the style-0 screen skipped to its panel, a
// join during the quote taking the challenger's road, the countdown run out
// into game over and back to the title; a run cleared without a lost round
// setting all three clear marks.
#include <gtest/gtest.h>

#include <vector>

#include "games/galvo/tests/support/game_task_override.h"
#include "games/galvo/engine/boot/editions.h"
#include "games/galvo/engine/fight/fight_task.h"
#include "games/galvo/engine/screens/continue_texts.h"
#include "games/galvo/engine/screens/screen_data.h"
#include "games/galvo/tests/modes/flow_fixture.h"

namespace galvo {
namespace {

using ContinueTest = FlowTest;

// The first pick is only a baseline; each of the 200 after it is compared with the pick just
// before. A text may therefore come back after one other text, and only direct repeats fail. Bit
// 0x80 in a table entry marks it as not to be chosen.
TEST_F(ContinueTest, AContinueTextIsNeverTheSameTwiceInARow) {
    next_select.loser_character = 3;
    continue_text_memory = ContinueTextMemory{};
    uint8_t last = continue_text_pick();
    for (int i = 0; i < 200; ++i) {
        const uint8_t t = continue_text_pick();
        EXPECT_NE(t, last) << "pick " << i;
        EXPECT_EQ(t & 0x80, 0) << "an entry marked never chosen";
        last = t;
    }
    // Another character forgets the choices.
    next_select.loser_character = 4;
    // One pick for character 4 after the many for character 3: the memory must take the new
    // character and hold no older choice, since this pick is the first it can remember.
    continue_text_pick();
    EXPECT_EQ(continue_text_memory.character, 4);
    EXPECT_EQ(continue_text_memory.older, 0);
}

TEST_F(ContinueTest, ARowOfUnchosenEntriesGivesEntryZero) {
    // The precondition of the fallback: if row 11 ever gains an entry without bit 0x80, the test
    // stops here, as entry 0 would no longer be the forced result.
    for (uint8_t e : kContinueTexts[11]) ASSERT_NE(e & 0x80, 0);
    next_select.loser_character = 11;
    continue_text_memory = ContinueTextMemory{};
    // The table's byte comes back as it stands, bit 0x80 included, so this fallback is the one
    // case where a pick carries the mark.
    EXPECT_EQ(continue_text_pick(), kContinueTexts[11][0]);
    EXPECT_EQ(continue_text_memory.newer, 1);
}

// Winner and loser are both 5 here, and seeds 1 to 399 give the random choice enough variety to
// meet both replaced quotes. The second half repeats the picks with loser 4, where the
// replacements 117 and 118 must not appear.
TEST_F(ContinueTest, TheWinnersQuoteOfAMirrorMatchOfCharacterFive) {
    next_select.winner_character = 5;
    bool saw[2] = {false, false};
    for (uint16_t seed = 1; seed < 400; ++seed) {
        random_state = seed;
        next_select.loser_character = 5;
        // Step 3 and flag 0 are the opposite of what is expected afterwards, so the checks below
        // pass only if the pick itself writes both.
        select_state.step = 3;
        quote_flag = 0;
        win_quote_pick();
        EXPECT_EQ(quote_flag, 1);
        EXPECT_EQ(select_state.step, 0);
        EXPECT_NE(winner_quote, 0x5d);
        EXPECT_NE(winner_quote, 0x5e);
        if (winner_quote == 117) saw[0] = true;
        if (winner_quote == 118) saw[1] = true;
    }
    EXPECT_TRUE(saw[0] && saw[1]) << "0x5d and 0x5e became 117 and 118";
    random_state = 9;
    next_select.loser_character = 4;
    for (int i = 0; i < 40; ++i) {
        win_quote_pick();
        EXPECT_NE(winner_quote, 117);
        EXPECT_NE(winner_quote, 118);
    }
}

GameThreadSlot g_after;

// The fight task in slot 0 at the continue phase of screen style 0, the
// player task in slot 2; the phases it passes through and whether the task
// became the game task.
struct Road {
    // A phase is added only when it differs from the last one, so a long stay in phase 4 followed
    // by phase 5 gives {4, 5}.
    std::vector<int16_t> phases;
    int countdown_frames = 0;
    bool title = false;
    bool panel = false;
};
// The task lambdas capture nothing, so they reach the test's local Road through this pointer; it
// is valid only while that test runs its tasks.
Road* g_road;

TEST_F(ContinueTest, TheCountdownRunsOutIntoGameOverAndTheTitle) {
    Road road;
    g_road = &road;
    run_flow([&] {
        engine_records.current_options.bytes[kOptionScreenStyle] = 0;
        game_flow = GameFlowState{};
        game_flow.mode = 1, game_flow.phase = 4;
        continue_offered = ranking_allowed = 1;  // as the title menu starts a game
        next_select.loser_side = 0, next_select.loser_character = 2, next_select.winner_character = 6;
        fighters[0].pad_driven = 1, fighters[0].panel_active = 2, fighters[0].continued = 0;
        fighters[0].panel_state = 2, fighters[0].panel_substep = 0;  // as the join left it
        active_sides = 1, join_request = 0, continue_sides = 0, continuing_side = 1;
        fighters[1].panel_active = 0, fighters[1].panel_state = 0;
        // Takes the game task's place when the flow restarts it: it notes the arrival, which ends
        // the frame loop below, and ends its own task.
        game_task_override = [] {
            g_road->title = true;
            task_end();
        };
        game_threads_kill();
        game_threads_init();
        game_thread_set(0, fight_task);
        game_thread_set(2, [] {
            for (;;) {
                // The player task's frame runs before the sampling, so the road records the state
                // that frame left. The sleep then gives control back to the scheduler; without it
                // this endless loop would never let a frame finish.
                player_task_frame();
                Road& r = *g_road;
                if (r.phases.empty() || r.phases.back() != game_flow.phase) r.phases.push_back(game_flow.phase);
                if (continue_sides) ++r.countdown_frames;
                if (game_flow.phase == 4 && game_flow.step >= 6) r.panel = true;
                task_sleep(1);
            }
        });
        // The bound of 4000 frames keeps a flow that never reaches the title from hanging the
        // test; the countdown itself needs about 800.
        for (int n = 0; n < 4000 && !road.title; ++n) {
            game_thread_scheduler();
            console::display::WaitVblankStart();
        }
        // Slot 2's task never ends by itself and writes through g_road, so it is killed before the
        // pointer is cleared. The override is global and would otherwise reach later tests.
        game_threads_kill();
        game_task_override = nullptr;
    });
    g_road = nullptr;
    EXPECT_TRUE(road.panel) << "the continue panel was shown";
    // The accepted range is 720 to 802 frames: at least nine full units, at most ten and two
    // frames of slack.
    EXPECT_GE(road.countdown_frames, 9 * 80) << "nine units of 80 frames";
    EXPECT_LE(road.countdown_frames, 10 * 80 + 2);
    ASSERT_GE(road.phases.size(), 2u);
    EXPECT_EQ(road.phases[0], 4);
    EXPECT_EQ(road.phases[1], 5) << "game over";
    EXPECT_TRUE(road.title) << "the game over's reload restarts the game task";
}

TEST_F(ContinueTest, AJoinDuringTheQuoteTakesTheChallengersRoad) {
    run_flow([&] {
        engine_records.current_options.bytes[kOptionScreenStyle] = 0;
        game_flow = GameFlowState{};
        game_flow.mode = 1, game_flow.phase = 4;
        continue_offered = 1;
        next_select.loser_side = 0, next_select.loser_character = 2, next_select.winner_character = 6;
        fighters[1].panel_active = 0;
        // Static so that the captureless task can use it, and set to 0 separately because a
        // static's initialiser runs only once.
        static int frame;
        frame = 0;
        run_slot0_task(
            [] {
                for (;;) {
                    ++frame;
                    // The request is raised before the screen's step, so the same call can already
                    // see it while the quote's step 3 is on.
                    if (game_flow.step == 3 && frame > 0) join_request = 2;
                    continue_screen_step();
                    // Ending the task as soon as the phase leaves 4 keeps the flow words as the
                    // continue screen left them for the checks below.
                    if (game_flow.phase != 4) task_end();
                    task_sleep(1);
                }
            },
            2000, nullptr, g_after);
    });
    EXPECT_EQ(game_flow.phase, 6) << "the challenger's select";
    EXPECT_EQ(game_flow.step, 2);
    EXPECT_EQ(continuing_side, 1);
    EXPECT_EQ(fighters[0].panel_active, 0);
}

// The screen starts at step 1 and gets a single call, so reaching step 5 shows that the steps
// between were jumped over in one frame.
TEST_F(ContinueTest, WithTheSkipFlagTheScreenGoesToItsPanelAtOnce) {
    run_flow([&] {
        game_flow = GameFlowState{};
        game_flow.mode = 1, game_flow.phase = 4, game_flow.step = 1;
        continue_offered = 1;
        run_slot0_task(
            [] {
                skip_flag = 1;
                continue_screen_step();
                task_end();
            },
            100, nullptr, g_after);
    });
    EXPECT_EQ(game_flow.step, 5);
    EXPECT_EQ(game_flow.phase, 4) << "the continue is offered";
}

TEST_F(ContinueTest, ARunClearedWithoutALostRoundSetsAllThreeClearMarks) {
    struct Case {
        uint8_t round_lost;
        // The expected third mark: character 7 gives bit 7 (128) when no round was lost, and 0
        // otherwise.
        uint16_t third;
    } const cases[] = {{0, 1u << 7}, {1, 0}};
    for (const Case& c : cases) {
        // Cleared for each case, or the first case's bit 7 in the third mark would still stand in
        // the second, which expects 0.
        clear_marks[0] = clear_marks[1] = clear_marks[2] = 0;
        run_flow([&] {
            match_state.round_lost = c.round_lost;
            no_player = 0;
            clearing_side = 0, clearing_character = 7;
            ending_started = 0;
            game_task_override = [] { task_end(); };
            run_slot0_task(
                [] {
                    all_clear_step();
                    task_end();
                },
                100, nullptr, g_after);
            game_task_override = nullptr;
        });
        EXPECT_EQ(clear_marks[0], 1u << 7);
        EXPECT_EQ(clear_marks[1], 1u << 7);
        EXPECT_EQ(clear_marks[2], c.third) << "round lost " << int(c.round_lost);
        const EngineOptionBlock& galvo = engine_records.stored[0].options;
        // The marks must also reach the stored options, low byte first: word 21 is bytes 42 and
        // 43, so bit 7 shows as 0x80 in byte 42 and 0 in byte 43.
        EXPECT_EQ(galvo.bytes[42] | galvo.bytes[43] << 8, 1 << 7) << "word 21 of the GALVO edition's block";
        EXPECT_EQ(galvo.bytes[46] | galvo.bytes[47] << 8, c.third) << "word 23";
        EXPECT_EQ(ending_started, 1);
    }
}

}  // namespace
}  // namespace galvo
