// The result evaluator: the score read and capped by player and play mode,
// the round numbers and milestone coins of a wireless play, and the coins it
// changes after the base's fill.
#include <gtest/gtest.h>

#include "games/galvo/engine/boot/editions.h"
#include "games/galvo/engine/interface/result_evaluator_impl.h"
#include "games/galvo/tests/interface/interface_fixture.h"

namespace galvo {
namespace {

// Adds what the base fixture leaves out. It keeps fighter 0 alone, so fighter 1's score and the
// edition byte are saved here, and they are put back before the base's own teardown.
class ResultEvaluatorTest : public InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        sides_[0] = fighters[0].score, sides_[1] = fighters[1].score;
        edition_ = edition_byte;
        // Makes edition 0 the running one, to match the evaluator below, so its wireless wins come
        // from the running record.
        edition_byte = 0;
    }
    void TearDown() override {
        edition_byte = edition_;
        fighters[0].score = sides_[0], fighters[1].score = sides_[1];
        InterfaceTest::TearDown();
    }
    // Sets the player in both the recorder and the system data, so the two agree. The base fixture
    // restores both.
    void play(int32_t mode, int32_t player) {
        recorder->playModeAtStart = mode;
        recorder->playerAtStart = player;
        sd->localPlayer = player;
    }
    // Player p's matches won in the record the engine counts in.
    static void matches_won(int p, int16_t n) {
        // Each player's half is 52 bytes and starts with this counter, low byte first: -1 is
        // stored as FF FF and read back as 65535.
        engine_records.running_wireless.bytes[52 * p] = static_cast<uint8_t>(n);
        engine_records.running_wireless.bytes[52 * p + 1] = static_cast<uint8_t>(n >> 8);
    }

    CResultEvaluatorImpl evaluator{0};

private:
    uint32_t sides_[2];
    int8_t edition_;
};

// Outside a wireless game the score is read unsigned and cut to 99999990: 3000000000 would be
// negative as a signed value and slip under the cap. Mode 1 ignores the scores and returns the
// player's matches won; a player other than 0 or 1 gives 0.
TEST_F(ResultEvaluatorTest, TheScoreOfTheCurrentPlayerCappedAt99999990) {
    struct Case {
        const char* name;
        int32_t mode, player;
        uint32_t score0, score1;
        int16_t won0, won1;
        uint32_t expected;
    } const cases[] = {
        {"side 0's score", 0, 0, 12345678, 5, 0, 0, 12345678},
        {"side 1's score", 0, 1, 5, 4321, 0, 0, 4321},
        {"a score of 100000000", 0, 0, 100000000, 0, 0, 0, 99999990},
        {"a score of 99999995", 0, 0, 99999995, 0, 0, 0, 99999990},
        {"a score past 2^31", 0, 1, 0, 3000000000u, 0, 0, 99999990},
        {"a wireless game: player 1's matches won", 1, 0, 900, 900, 12, 37, 12},
        {"a wireless game: player 2's matches won", 1, 1, 900, 900, 12, 37, 37},
        {"matches won read unsigned", 1, 1, 0, 0, 0, -1, 65535},
        {"another current player reads 0", 0, 2, 500, 500, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        play(c.mode, c.player);
        fighters[0].score = c.score0, fighters[1].score = c.score1;
        matches_won(0, c.won0), matches_won(1, c.won1);
        EXPECT_EQ(evaluator.parse_score(), c.expected);
    }
}

// Both records hold a count for player 1. The evaluator of edition 2 must take the stored 9, and
// the running edition's the live 4.
TEST_F(ResultEvaluatorTest, AnotherEditionsWirelessRecordIsItsStoredCopy) {
    CResultEvaluatorImpl qz3(2);
    play(1, 1);
    matches_won(1, 4);
    engine_records.stored[2].wireless.bytes[52] = 9;
    engine_records.stored[2].wireless.bytes[53] = 0;
    EXPECT_EQ(qz3.parse_score(), 9u) << "edition 2 does not run";
    EXPECT_EQ(evaluator.parse_score(), 4u);
}

// In a wireless play 40 and 3000 come back whole, while 41 gives 0. In other modes the number is a
// step already reached: 3000 gives 1000 and 20000000 gives 10000000.
TEST_F(ResultEvaluatorTest, RoundNumbersOfAWirelessPlayAndOfAnyOther) {
    struct Case {
        int32_t mode;
        uint32_t best;
        int32_t expected;
    } const cases[] = {
        {1, 40, 40}, {1, 41, 0}, {1, 0, 0}, {1, 3000, 3000}, {1, 1001000, 1001000},
        {0, 40, 0},  {0, 3000, 1000}, {0, 0, 0}, {0, 20000000, 10000000},
    };
    for (const Case& c : cases) {
        play(c.mode, 0);
        evaluator.best[0] = c.best;
        EXPECT_EQ(evaluator.MilestoneNumber(), c.expected) << "mode " << c.mode << ", best " << c.best;
    }
}

// A wireless milestone pays 500 coins a win, so 30 gives 15000, but 9 pays nothing. Other modes
// pay by step, not in proportion: 1000 gives 1000 and 100000 gives 30000.
TEST_F(ResultEvaluatorTest, MilestoneCoinsOfAWirelessPlayAndOfAnyOther) {
    struct Case {
        int32_t mode, milestone;
        uint32_t coins;
    } const cases[] = {
        {1, 9, 0}, {1, 10, 5000}, {1, 30, 15000}, {1, 1000, 500000},
        {0, 30, 0}, {0, 1000, 1000}, {0, 100000, 30000}, {0, 10000000, 100000},
    };
    for (const Case& c : cases) {
        play(c.mode, 0);
        EXPECT_EQ(evaluator.MilestoneCoins(c.milestone), c.coins) << "mode " << c.mode << ", milestone " << c.milestone;
    }
}

TEST_F(ResultEvaluatorTest, TheCoinsAfterTheBasesFill) {
    uint32_t coins[kResultCoinEntries] = {};
    play(0, 0);
    recorder->bestScore = 123456;
    recorder->milestoneNumber = 1000;
    recorder->place = 2;
    evaluator.GetResult(coins);
    // One coin per 100 points, rounded down: 123456 / 100 is 1234.
    EXPECT_EQ(coins[kCoinScore], 1234u);
    EXPECT_EQ(coins[kCoinMilestone], 1000u) << "the base's";
    EXPECT_EQ(coins[kCoinPlace], 500u) << "the base's";

    // The recorder's place is still 2 and the coin array still holds the first result, so the 0
    // for the place must be written by this call.
    play(1, 0);
    recorder->bestScore = 7;
    recorder->milestoneNumber = 20;
    recorder->noDownCount = 3;
    recorder->noDamageCount = 2;
    evaluator.GetResult(coins);
    // 7 wins at 500 coins each; the milestone of 20 pays at the same rate, giving 10000.
    EXPECT_EQ(coins[kCoinScore], 3500u);
    EXPECT_EQ(coins[kCoinMilestone], 10000u);
    EXPECT_EQ(coins[kCoinPlace], 0u);
    // Each count of no downs pays 1000 coins and each of no damage 3000, so 3 and 2 give 3000 and
    // 6000.
    EXPECT_EQ(coins[kCoinNoContinue], 3000u);
    EXPECT_EQ(coins[kCoinNoMiss], 6000u);
}

}  // namespace
}  // namespace galvo
