// The result evaluator: scores from the player records and their place in
// the exported table.
#include "games/tallowmere/interfaces/result_evaluator.h"

#include <gtest/gtest.h>

#include <cstring>

#include "games/tallowmere/tests/records_fixture.h"
#include "games/tallowmere/program/records/progression_tables.h"
#include "shell/save/play_recorder.h"

namespace tallowmere_test {
namespace {

using ResultEvaluatorTest = RecordsTest;

// Follows a score through the evaluator: from BCD digits to a number, from the current player's
// record, to a place in a level's table and to the results entry. The fixture restores the records
// and the system data, but not the play recorder, so tests that change the recorder put its fields
// back themselves.
TEST_F(ResultEvaluatorTest, ScoresReadAsDecimalNumbersCappedAt99999990) {
    const std::pair<uint32_t, uint32_t> rows[] = {
        {0x00000000, 0}, {0x00012345, 12345}, {0x12345678, 12345678}, {0x99999989, 99999989},
        {0x99999990, 99999990}, {0x99999999, 99999990}};
    for (auto [bcd, value] : rows) EXPECT_EQ(bcd_score_value(bcd), value) << std::hex << bcd;
}

TEST_F(ResultEvaluatorTest, TheCurrentPlayersRecordGivesBothScores) {
    CResultEvaluatorImpl e;
    // Each player gets different values, so reading the wrong record or swapping the two scores
    // fails.
    for (int p = 0; p < 3; ++p) {
        a5_wl(static_cast<uint16_t>(player_record(p) + 104), to_bcd(1000 + p));
        a5_wl(static_cast<uint16_t>(player_record(p) + 108), to_bcd(2000 + p));
    }
    for (int p = 0; p < 3; ++p) {
        sd->localPlayer = p;
        EXPECT_EQ(e.parse_score(), static_cast<uint32_t>(1000 + p));
        EXPECT_EQ(e.parse_rankscore(), static_cast<uint32_t>(2000 + p));
    }
    sd->localPlayer = 3;
    EXPECT_EQ(e.parse_score(), 0u) << "no fourth record is read";
    sd->localPlayer = 0;
}

TEST_F(ResultEvaluatorTest, AnEqualScoreRanksBelowItsEntry) {
    for (int level = 0; level < 3; ++level) high_score_table_defaults(area().tables[level]);
    PlayRecorderRef recorder;
    const int32_t old_level = recorder->gameLevel;
    CResultEvaluatorImpl e;
    struct Case {
        int32_t level;
        uint32_t score;
        int32_t place;
    };
    // Defaults: 100000, 80000, 50000, 10000, 5000.
    const Case cases[] = {{0, 100001, 1}, {0, 100000, 2}, {0, 80000, 3}, {0, 5001, 5}, {0, 5000, 0},
                          {1, 90000, 2}, {3, 90000, 2}, {-4, 10, 0}};
    for (const Case& c : cases) {
        recorder->gameLevel = c.level;
        e.bestTable[1] = c.score;
        EXPECT_EQ(e.RankInTable(1), c.place) << c.level << " " << c.score;
    }
    EXPECT_EQ(e.RankInTable(3), 0);
    recorder->gameLevel = old_level;
}

TEST_F(ResultEvaluatorTest, TheResultsScoreEntryCountsUnitsOf200) {
    PlayRecorderRef recorder;
    const int32_t old = recorder->bestScore;
    CResultEvaluatorImpl e;
    // The division rounds down: 199 gives 0, and 99999990 / 200 = 499999.95 gives 499999.
    const std::pair<int32_t, uint32_t> rows[] = {{0, 0}, {199, 0}, {200, 1}, {99999990, 499999}};
    for (auto [score, coins] : rows) {
        recorder->bestScore = score;
        uint32_t result[kResultCoinEntries] = {};
        e.GetResult(result);
        EXPECT_EQ(result[kCoinScore], coins) << score;
    }
    recorder->bestScore = old;
}

}  // namespace
}  // namespace tallowmere_test
