// The screens between fights while they end on their first frame: the
// versus screen starts the match's rounds again, the round end goes on to
// the match progress, the match end to the next match, the continue and the
// all clear to game over; the selects end with the choices as they stand.
#include "games/galvo/engine/screens/screens_seam.h"

#include <gtest/gtest.h>

#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/judge/match_state.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/pending_f-task.h"
#include "games/galvo/engine/select/select_seam.h"

namespace {

using namespace galvo;

// The steps write to engine globals that outlive a test, so the fixture copies the ones the tests
// touch in SetUp and writes them back in TearDown. Of a fighter it keeps rounds_won and character
// and nothing more; a test that writes another fighter field has to add it here, or the change
// leaks into later tests.
class ScreensSeamTest : public ::testing::Test {
protected:
    void SetUp() override {
        flow_ = game_flow, match_ = match_state, versus_ = versus_finished, select_ = select_finished;
        for (int s = 0; s < 2; ++s) won_[s] = fighters[s].rounds_won, character_[s] = fighters[s].character;
        pending::task_reset();
    }
    void TearDown() override {
        game_flow = flow_, match_state = match_, versus_finished = versus_, select_finished = select_;
        for (int s = 0; s < 2; ++s) fighters[s].rounds_won = won_[s], fighters[s].character = character_[s];
        pending::task_reset();
    }

private:
    GameFlowState flow_;
    MatchState match_;
    uint8_t versus_, select_, won_[2], character_[2];
};

TEST_F(ScreensSeamTest, TheVersusScreenStartsTheMatchsRoundsAgain) {
    // The values start away from zero so that a clear can be seen. matches_won and round_lost are
    // set for the opposite reason: they have to come through the same call unchanged.
    match_state.round_index = 3, match_state.final_round = 1, match_state.draw_timeout = 1;
    match_state.matches_won[0] = 4, match_state.round_lost = 1;
    fighters[0].rounds_won = 2, fighters[1].rounds_won = 1;
    versus_finished = 0;
    versus_screen_step();
    EXPECT_EQ(versus_finished, 1);
    EXPECT_EQ(match_state.round_index, 0);
    EXPECT_EQ(match_state.final_round, 0);
    EXPECT_EQ(match_state.draw_timeout, 0);
    EXPECT_EQ(fighters[0].rounds_won, 0);
    EXPECT_EQ(fighters[1].rounds_won, 0);
    EXPECT_EQ(match_state.matches_won[0], 4) << "the game's counts stay";
    EXPECT_EQ(match_state.round_lost, 1);
    EXPECT_EQ(pending::versus_steps, 1);
}

TEST_F(ScreensSeamTest, EachScreenEndsOnItsFirstFrameWhereTheRoundStepsGoOn) {
    using Step = void (*)();
    struct Case {
        const char* what;
        Step step;
        uint16_t phase_after, step_after;
    } const cases[] = {
        {"round end: the match progress", round_end_step, 2, 7},
        {"match end: the next match", match_end_step, 2, 0},
        {"continue: game over", continue_screen_step, 5, 0},
        {"all clear: game over", all_clear_step, 5, 0},
    };
    for (const Case& c : cases) {
        // A fresh flow per case keeps the phase written by one screen from reaching the next. Step
        // 6 differs from both 7 and 0, so a screen that did nothing would fail its case even where
        // the phase stays 2.
        game_flow = GameFlowState{};
        game_flow.mode = 1, game_flow.phase = 2, game_flow.step = 6, game_flow.sub_step = 3;
        c.step();
        EXPECT_EQ(game_flow.phase, c.phase_after) << c.what;
        EXPECT_EQ(game_flow.step, c.step_after) << c.what;
    }
}

TEST_F(ScreensSeamTest, TheSelectsEndWithTheChoicesAsTheyStand) {
    fighters[0].character = 0, fighters[1].character = 0;
    select_finished = 0;
    select_step();
    EXPECT_EQ(select_finished, 1);
    // The flag goes back to 0 first; left at 1 by select_step, it would let the next check pass
    // even if select_style1_step did nothing.
    select_finished = 0;
    select_style1_step();
    EXPECT_EQ(select_finished, 1);
    EXPECT_EQ(fighters[0].character, 0);
    EXPECT_EQ(fighters[1].character, 0);
    game_flow.step = 1;
    next_opponent_step();
    EXPECT_EQ(game_flow.step, 2) << "on to the versus screen";
}

}  // namespace
