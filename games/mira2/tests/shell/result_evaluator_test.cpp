// The result evaluator: the local player's score and rank score read from
// the work block's digits and capped, Begin, and the play time in the
// results.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "games/mira2/shell/result_evaluator.h"
#include "games/mira2/tests/shell/interfaces_fixture.h"

namespace {

using mira2::game_state;

// Each test sets its inputs directly in shared state, the digits in game_state.scores and the
// player in sd->localPlayer, then reads back through the evaluator, so these two must be set
// before a parse call.
class Mira2ResultEvaluator : public mira2_test::InterfacesTest {
protected:
    void SetUp() override {
        InterfacesTest::SetUp();
        evaluator.reset(create_result_evaluator());
        ASSERT_NE(evaluator, nullptr);
    }
    std::unique_ptr<CResultEvaluator> evaluator;
};

TEST_F(Mira2ResultEvaluator, ReadsTheLocalPlayersDigitsCappedAt99999990) {
    // Each byte is one decimal digit, highest first. Eight nines make 99999999 and are cut to
    // 99999990, while 99999989 passes unchanged: the cap is a maximum, not a rounding of the last
    // digit.
    const struct {
        uint8_t digits[8];
        uint32_t value;
    } cases[] = {
        {{0, 0, 1, 2, 3, 4, 5, 6}, 123456},
        {{9, 9, 9, 9, 9, 9, 9, 9}, 99999990},
        {{9, 9, 9, 9, 9, 9, 8, 9}, 99999989},
        {{0, 0, 0, 0, 0, 0, 0, 0}, 0},
        {{1, 0, 0, 0, 0, 0, 0, 0}, 10000000},
    };
    for (int player = 0; player < 3; ++player) {
        sd->localPlayer = player;
        for (const auto& c : cases) {
            // With every other row zero, digits taken from the wrong player or from the other
            // table would show as a wrong value.
            std::memset(&game_state.scores, 0, sizeof game_state.scores);
            std::memcpy(game_state.scores.score[player], c.digits, 8);
            EXPECT_EQ(evaluator->parse_score(), c.value) << player;
            EXPECT_EQ(evaluator->parse_rankscore(), 0u);
            std::memcpy(game_state.scores.rank_score[player], c.digits, 8);
            EXPECT_EQ(evaluator->parse_rankscore(), c.value) << player;
        }
    }
}

TEST_F(Mira2ResultEvaluator, APlayerNumberOutsideTheThreeReadsZero) {
    // Sevens everywhere make a stray read nonzero, so the 0 comes from the range check; -1 and 3
    // lie just outside players 0 to 2.
    std::memset(&game_state.scores, 7, sizeof game_state.scores);
    for (int32_t player : {-1, 3, 99}) {
        sd->localPlayer = player;
        EXPECT_EQ(evaluator->parse_score(), 0u) << player;
        EXPECT_EQ(evaluator->parse_rankscore(), 0u) << player;
    }
}

TEST_F(Mira2ResultEvaluator, BeginClearsTheScoresAndKeepsTheRankScores) {
    std::memset(&game_state.scores, 5, sizeof game_state.scores);
    evaluator->Begin();
    const uint8_t zero[8] = {};
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(std::memcmp(game_state.scores.score[p], zero, 8), 0) << p;
        sd->localPlayer = p;
        EXPECT_EQ(evaluator->parse_score(), 0u);
        EXPECT_EQ(evaluator->parse_rankscore(), 55555555u);
    }
}

TEST_F(Mira2ResultEvaluator, TheResultsFirstEntryIsThePlayTimeInFramesOverThirty) {
    // The division drops the remainder: 29 frames give 0, 30 give 1 and 108000 give 3600.
    for (const uint64_t frames : {0ull, 29ull, 30ull, 108000ull}) {
        recorder->playTime = frames;
        uint32_t coins[kResultCoinEntries] = {};
        evaluator->GetResult(coins);
        EXPECT_EQ(coins[0], static_cast<uint32_t>(frames / 30)) << frames;
    }
}

}  // namespace
