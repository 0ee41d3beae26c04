// Score, HUD and tallies: the stage tally's ratio bonus by its table and the
// loop bonus, the final tally's best ratio, the percentage of two counters
// (none entered, more shot down than entered), the score's addition in a
// game and in the demo, and the three cells of a ratio.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "games/vantrel/data/screens.h"
#include "games/vantrel/program/core/main.h"
#include "games/vantrel/program/flow/card_record.h"
#include "games/vantrel/program/flow/game_flow.h"
#include "games/vantrel/program/flow/hud.h"
#include "games/vantrel/program/flow/score_table.h"
#include "games/vantrel/program/frame/text.h"
#include "games/vantrel/program/player/player.h"
#include "games/vantrel/tests/module_fixture.h"
#include "games/vantrel/tests/task_fixture.h"

namespace {

using namespace vantrel;

using vantrel_test::score_points;

// The bytes are cleared first because counter_add adds to what is already there. Going through it
// leaves the order of the three bytes to the program.
void counter_set(uint8_t* counter, uint32_t n) {
    std::memset(counter, 0, 3);
    counter_add(counter, n);
}

// The three cells at an address, as text ("100", " 49", "  0").
std::string cells(uint16_t address) {
    std::string s;
    for (int i = 0; i < 3; ++i) {
        // text_cell gives null for an address outside the layers, so the caller must pass one
        // whose three cells, kLineStep apart, all lie inside.
        const uint8_t c = *text_cell(static_cast<uint16_t>(address + kLineStep * i));
        s += c == kBlankCode ? ' ' : static_cast<char>('0' + c);
    }
    return s;
}

// Clearing the text layer keeps cells drawn by the case before from passing for this one's. The
// call also sets kInPlay and zeroes the top score, so a test that wants other values must set them
// afterwards.
void game_with_score(uint32_t points) {
    play_flags = kInPlay;
    player_flags = 0;
    std::memset(player_score, 0, sizeof player_score);
    // One decimal digit a byte, the highest first: 12340 ends in 1, 2, 3, 4, 0 with zeros before
    // it.
    for (int i = kScoreDigits - 1; i >= 0; --i, points /= 10) player_score[0][i] = static_cast<uint8_t>(points % 10);
    std::memset(top_score, 0, sizeof top_score);
    text_layer_clear();
}

// points is what the tally adds to the score, ratio bonus and loop bonus together.
struct StageTallyCase {
    const char* what;
    uint32_t shot, entered;
    uint8_t loops;
    uint32_t points;
    const char* ratio_shown;
};

// 49 against 50 and 59 against 60 fix where a step of the table begins. 197 of 199 is 98.99 %,
// floored to 98, and still earns 20000; 30 of 20 would be 150 % and counts as 100. The last row is
// 10000 for 90 % plus 1000 for its loop.
const StageTallyCase kStageTallies[] = {
    {"none entered", 0, 0, 0, 0, "  0"},
    {"49 %", 49, 100, 0, 0, " 49"},
    {"50 %", 50, 100, 0, 1000, " 50"},
    {"59 %", 59, 100, 0, 1000, " 59"},
    {"60 %", 60, 100, 0, 2000, " 60"},
    {"70 %", 70, 100, 0, 3000, " 70"},
    {"80 %", 80, 100, 0, 4000, " 80"},
    {"85 %", 85, 100, 0, 5000, " 85"},
    {"90 %", 90, 100, 0, 10000, " 90"},
    {"95 %", 95, 100, 0, 20000, " 95"},
    {"98 % (197 of 199)", 197, 199, 0, 20000, " 98"},
    {"100 %", 40, 40, 0, 50000, "100"},
    {"more shot down than entered", 30, 20, 0, 50000, "100"},
    {"three loops left, no ratio bonus", 1, 3, 3, 3000, " 33"},
    {"one loop left and 90 %", 9, 10, 1, 11000, " 90"},
};

TEST(StageTally, PaysTheRatioBonusByItsTableAndAThousandALoopLeft) {
    for (const StageTallyCase& c : kStageTallies) {
        SCOPED_TRACE(c.what);
        game_with_score(12340);
        counter_set(kills_stage, c.shot);
        counter_set(counted_stage, c.entered);
        loops_left = c.loops;
        stage_index = 0;
        // Cleared for each case, or kTallyDone left by the one before would satisfy the check
        // below.
        stage_end_flags = 0;
        vantrel_test::run_tasks(1500, [] { task_create(5, stage_tally_task); });
        EXPECT_EQ(score_points(player_score[0]), 12340 + c.points);
        EXPECT_EQ(cells(data::kRatioCells), c.ratio_shown);
        EXPECT_NE(stage_end_flags & kTallyDone, 0) << "the tally reports it is done";
        // The task has to end by itself within the 1500 blanks and leave its slot free.
        EXPECT_EQ(task_is_alive(5), 0);
    }
}

TEST(StageTally, InTheDemoPaysNothing) {
    game_with_score(500);
    // This must follow game_with_score, which sets kInPlay. In play, 10 of 10 with three loops
    // left would pay 50000 + 3000.
    play_flags = 0;
    counter_set(kills_stage, 10);
    counter_set(counted_stage, 10);
    loops_left = 3;
    vantrel_test::run_tasks(1500, [] { task_create(5, stage_tally_task); });
    EXPECT_EQ(score_points(player_score[0]), 500u);
}

struct FinalTallyCase {
    const char* what;
    uint32_t shot, entered;
    uint8_t best_before, best_after;
    const char* ratio_shown;
};

// With 75 % against a best of 30, best_ratio becomes 75 while the cells for the best still show
// 30.
const FinalTallyCase kFinalTallies[] = {
    {"a better ratio is kept", 75, 100, 30, 75, " 75"},
    {"a worse one is not", 20, 100, 30, 30, " 20"},
    {"none entered counts as 0", 0, 0, 30, 30, "  0"},
    {"more shot down than entered is kept as 100", 130, 100, 90, 100, "100"},
};

TEST(FinalTally, KeepsTheBestRatioAndShowsTheOneFromBefore) {
    for (const FinalTallyCase& c : kFinalTallies) {
        SCOPED_TRACE(c.what);
        game_with_score(0);
        counter_set(kills_game, c.shot);
        counter_set(counted_game, c.entered);
        best_ratio = c.best_before;
        stage_end_flags = 0;
        vantrel_test::run_tasks(1500, [] { task_create(5, final_tally_task); });
        EXPECT_EQ(best_ratio, c.best_after);
        EXPECT_EQ(cells(data::kFinalRatioCells), c.ratio_shown);
        char before[4];
        // Padded to three characters as cells() returns them, so 30 becomes " 30"; the terminator
        // takes the fourth byte.
        std::snprintf(before, sizeof before, "%3d", c.best_before);
        EXPECT_EQ(cells(data::kBestRatioCells), before);
        EXPECT_NE(stage_end_flags & kTallyDone, 0);
    }
}

struct PercentCase {
    uint32_t num, den, expected;
};

TEST(Percent, IsTheFlooredPercentageAndZeroWithNothingEntered) {
    // percent has no cap of its own: 7 of 5 gives 140. The last case is the largest result two
    // three-byte counters can give, 16777215 * 100 = 1677721500, which still fits 32 bits.
    const PercentCase cases[] = {{0, 0, 0},      {5, 0, 0},     {1, 3, 33},          {2, 3, 66},
                                 {3, 3, 100},    {7, 5, 140},   {1, 200, 0},         {199, 200, 99},
                                 {0xFFFFFF, 0xFFFFFF, 100}, {1, 0xFFFFFF, 0}, {0xFFFFFF, 1, 1677721500}};
    for (const PercentCase& c : cases) {
        uint8_t n[3], d[3];
        counter_set(n, c.num);
        counter_set(d, c.den);
        EXPECT_EQ(percent(n, d), c.expected) << c.num << " of " << c.den;
    }
}

TEST(AddScore, AddsWithCarryKeepsTheTopScoreAndDoesNothingInTheDemo) {
    struct Case {
        const char* what;
        uint8_t flags;
        uint32_t before, top, added;
        uint32_t after, top_after;
    };
    // 39990 + 20 passes the top of 40000, so the top follows to 40010. In the demo the 1000 points
    // are dropped and both numbers stay.
    const Case cases[] = {
        {"a carry through every digit", kInPlay, 9999990, 20000000, 10, 10000000, 20000000},
        {"past the top score", kInPlay, 39990, 40000, 20, 40010, 40010},
        {"up to the top score, which stays", kInPlay, 39990, 40000, 10, 40000, 40000},
        {"the demo", 0, 100, 40000, 1000, 100, 40000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game_with_score(c.before);
        play_flags = c.flags;
        uint32_t t = c.top;
        for (int i = kScoreDigits - 1; i >= 0; --i, t /= 10) top_score[i] = static_cast<uint8_t>(t % 10);
        // add_score takes its number in the score's own form, a digit a byte with the highest
        // first.
        uint8_t number[kScoreDigits];
        uint32_t a = c.added;
        for (int i = kScoreDigits - 1; i >= 0; --i, a /= 10) number[i] = static_cast<uint8_t>(a % 10);
        add_score(number);
        EXPECT_EQ(score_points(player_score[0]), c.after);
        EXPECT_EQ(score_points(top_score), c.top_after);
    }
}

TEST(DecimalCells, ShowUpToTwoDigitsWithBlanksAndAHundredForMore) {
    // The last digit is kept even for 0, while 100 and 255 give the same three cells.
    const struct {
        int value;
        uint8_t cells[3];
    } cases[] = {{0, {kBlankCode, kBlankCode, 0}}, {7, {kBlankCode, kBlankCode, 7}}, {42, {kBlankCode, 4, 2}},
                 {99, {kBlankCode, 9, 9}},          {100, {1, 0, 0}},                  {255, {1, 0, 0}}};
    for (const auto& c : cases) {
        uint8_t out[3];
        decimal_cells(c.value, out);
        EXPECT_EQ(std::memcmp(out, c.cells, 3), 0) << c.value;
    }
}

}  // namespace
