// PELLAM's result evaluator: the current player's BCD score as a number,
// capped at 99999990 and reading a nibble above 9 with its value, and the
// results' first entry in tens of points.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "games/pellam/interfaces/result_evaluator.h"
#include "games/pellam/tests/interfaces_fixture.h"
#include "shell/save/play_recorder.h"

namespace {

using pellam::mem;

TEST(ScoreValue, BcdBytesToPoints) {
    struct Case {
        std::vector<uint8_t> bcd;
        uint32_t points;
    };
    // The first byte holds the highest digit pair. Nibbles above 9 carry upward, so FF FF FF FF
    // adds up to 15 x 11111111 = 166666665, which fits 32 bits but lies above the cap.
    const Case cases[] = {
        {{0x00, 0x00, 0x04, 0x50}, 450},
        {{0x00, 0x12, 0x34, 0x50}, 123450},
        {{0x99, 0x99, 0x99, 0x80}, 99999980},
        {{0x99, 0x99, 0x99, 0x90}, 99999990},
        {{0x99, 0x99, 0x99, 0x99}, 99999990},
        {{0x00, 0x00, 0x00, 0x0A}, 10},         // a nibble above 9 counts with its value
        {{0x00, 0x00, 0x0A, 0x00}, 1000},
        {{0xA0, 0x00, 0x00, 0x00}, 99999990},  // 100000000 is capped
        {{0xFF, 0xFF, 0xFF, 0xFF}, 99999990},
    };
    for (const Case& c : cases) EXPECT_EQ(pellam::bcd_score_value(c.bcd.data()), c.points) << c.points;
}

class ResultEvaluatorTest : public pellam_test::InterfacesTest {
protected:
    void SetUp() override {
        InterfacesTest::SetUp();
        // The fixture owns what create_result_evaluator returns: each test gets a new object, and
        // the unique_ptr deletes it.
        evaluator.reset(create_result_evaluator());
        ASSERT_NE(evaluator, nullptr);
    }
    std::unique_ptr<CResultEvaluator> evaluator;
};

TEST_F(ResultEvaluatorTest, ParseScoreReadsTheCurrentPlayersCells) {
    const uint8_t p1[4] = {0x00, 0x01, 0x23, 0x40};
    const uint8_t p2[4] = {0x00, 0x56, 0x78, 0x90};
    std::memcpy(mem.score_p1, p1, 4);
    // Player 2's score starts at byte 2 of the record. The 0x99 filler exposes a read from byte 0,
    // which would give 99 99 00 56, or 99990056, instead of 567890.
    std::memset(mem.score_p2, 0x99, sizeof mem.score_p2);
    std::memcpy(mem.score_p2 + 2, p2, 4);
    // Both records hold a score by now, so the 0 for players 2 and -1 cannot have been read from
    // either.
    const std::vector<std::pair<int32_t, uint32_t>> cases = {{0, 12340}, {1, 567890}, {2, 0}, {-1, 0}};
    for (auto [player, score] : cases) {
        sd->localPlayer = player;
        EXPECT_EQ(evaluator->parse_score(), score) << "player " << player;
    }
}

TEST_F(ResultEvaluatorTest, GetResultPutsTheBestScoreInTens) {
    PlayRecorderRef recorder;
    // The division drops the last digit: 459 gives 45 and 9 gives 0. The best score reaches
    // GetResult through the recorder, not as an argument.
    for (auto [best, tens] : {std::pair{459, 45u}, std::pair{99999990, 9999999u}, std::pair{9, 0u}}) {
        recorder->bestScore = best;
        uint32_t coins[kResultCoinEntries] = {};
        evaluator->GetResult(coins);
        EXPECT_EQ(coins[0], tens) << "best " << best;
    }
}

}  // namespace
