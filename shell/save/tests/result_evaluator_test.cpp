// The result evaluator: milestones of the best score, the place in the game's
// high-score table (ties broken by the best score), and the game-related coin
// rows of a play, with the fake module's score reading.
#include "shell/save/result_evaluator.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

#include "shell/platform/game_interface.h"
#include "shell/platform/settings_store.h"
#include "shell/platform/static_areas.h"
#include "shell/save/play_recorder.h"
#include "testing/fake_game/fake_game.h"
#include "testing/harness/run_console.h"

namespace {

SystemDataRef sd;
PlayRecorderRef recorder;

// The fake game's default tables: level 0 holds 50000, 40000, 30000, 20000,
// 10000; level 1 twice those; level 2 three times.
void run(const std::function<void()>& body) {
    // The whole setup and the body run inside the console harness, and the outcome is checked
    // after it returns. The body's expectations record their own failures; this result tells
    // whether the body got to its end.
    const console::RunResult r = harness::run_console([&] {
        // Settings and system data go back to a known state before each body, so a level or local
        // player set by one run cannot leak into the next. The recorder's fields are not assigned
        // here: a body that depends on one sets it itself.
        std::memset(SettingsStoreBlock, 0, sizeof SettingsStoreBlock);
        *sd = CSystemData();
        sd->playMode = 0;
        fake_game::reset();
        game_interface_attach();
        settings_reset_defaults();
        body();
        game_interface_detach();  // other tests start with no game attached
    });
    // A fatal assertion in a helper leaves just this helper. The calling test goes on, so a loop
    // over cases still reaches its later cases.
    ASSERT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
}

// Each call gives a new evaluator owned by the caller. Tests lean on its scores starting at zero:
// they fill in the players they need and leave the rest.
std::unique_ptr<CResultEvaluator> evaluator() { return std::unique_ptr<CResultEvaluator>(create_result_evaluator()); }

TEST(ResultEvaluator, MilestonesOfTheBestScore) {
    struct Case {
        uint32_t best;
        int32_t milestone;
        uint32_t coins;
    };
    // The milestone is the largest power of ten that divides the best score, with nothing below
    // 1000 counting: 3450000 is 345 times 10000, so 10000, while 12345 gives 0. The last row is
    // above the signed 32-bit range; taken as signed it would be -296 and lose its milestone.
    const Case cases[] = {
        {0, 0, 0},
        {120000000, 10000000, 100000},
        {3450000, 10000, 10000},
        {7000000, 1000000, 50000},
        {500000, 100000, 30000},
        {1000, 1000, 1000},
        {12345, 0, 0},
        {999, 0, 0},
        {4294967000u, 1000, 1000},
    };
    run([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.best);
            for (int32_t player : {0, 2}) {
                recorder->playerAtStart = player;
                auto e = evaluator();
                e->best[player] = c.best;
                e->best[player == 0 ? 1 : 0] = 10000;  // another player's best plays no part
                EXPECT_EQ(e->MilestoneNumber(), c.milestone);
                EXPECT_EQ(e->MilestoneCoins(e->MilestoneNumber()), c.coins);
            }
        }
        // The coins go by exact milestone values, so a number between two milestones earns
        // nothing.
        EXPECT_EQ(evaluator()->MilestoneCoins(5000), 0u);
        // A player at start outside the three has no best score to read.
        recorder->playerAtStart = 3;
        auto e = evaluator();
        // Each slot holds a score that would give a milestone, and the table score would rank
        // first, so a read from any of the three slots would show up as a nonzero result.
        e->best[0] = e->best[1] = e->best[2] = 1000;
        e->bestTable[0] = 50000;
        EXPECT_EQ(e->MilestoneNumber(), 0);
        e->ComputePlace();
        EXPECT_EQ(recorder->place, 0);
        EXPECT_EQ(recorder->bestScore, 0);
    });
}

TEST(ResultEvaluator, RankInTheGameLevelsRow) {
    struct Case {
        int32_t level;
        uint32_t table_score;
        int32_t rank;
    };
    // The rank is the first entry the score reaches, and equalling an entry is enough: on level 0,
    // 35000 misses 40000 but passes 30000, so 3. The same 35000 on level 1 passes just the last
    // entry, 20000, so 5. Below the last entry the rank is 0.
    const Case cases[] = {
        {0, 35000, 3}, {0, 9999, 0},  {0, 50000, 1}, {0, 10000, 5}, {0, 99999990, 1},
        {1, 35000, 5}, {1, 65000, 3}, {2, 150000, 1}, {2, 29999, 0},
        {3, 99999990, 0},   // no such row: a damaged play record's level ranks nowhere
        {-1, 99999990, 0},
    };
    run([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "level " << c.level << " score " << c.table_score);
            recorder->gameLevel = c.level;
            auto e = evaluator();
            e->bestTable[1] = c.table_score;
            EXPECT_EQ(e->RankInTable(1), c.rank);
            EXPECT_EQ(e->RankInTable(0), 0) << "a player with no table score";
        }
    });
}

TEST(ResultEvaluator, PlaceAmongThePlayersOfThisConsole) {
    struct Case {
        const char* name;
        int32_t at_start;
        uint32_t best[3];
        uint32_t table[3];
        int32_t place;
    };
    // The place is the player's own table rank plus one for each other player ranked ahead, or
    // ranked equal with a higher best. For player 2, 45000 ranks second and 60000 ranks first, so
    // the place is 3. In the case pushed past fifth, rank 5 plus one leaves the table and becomes
    // 0.
    const Case cases[] = {
        {"alone, third", 0, {35000, 0, 0}, {35000, 0, 0}, 3},
        {"same position, higher best keeps it", 1, {35000, 36000, 0}, {35000, 36000, 0}, 3},
        {"same position, lower best pushed down", 0, {35000, 36000, 0}, {35000, 36000, 0}, 4},
        {"same best as well: no push", 0, {36000, 36000, 0}, {36000, 36000, 0}, 3},
        {"one ahead in the table", 2, {0, 60000, 45000}, {0, 60000, 45000}, 3},
        {"pushed past fifth", 0, {10000, 20000, 0}, {10000, 20000, 0}, 0},
        {"not in the table", 0, {5000, 0, 0}, {5000, 0, 0}, 0},
        {"table score apart from the score", 0, {900, 0, 0}, {45000, 0, 0}, 2},
    };
    run([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            recorder->playerAtStart = c.at_start;
            recorder->gameLevel = 0;
            auto e = evaluator();
            std::memcpy(e->best, c.best, sizeof e->best);
            std::memcpy(e->bestTable, c.table, sizeof e->bestTable);
            e->ComputePlace();
            EXPECT_EQ(recorder->place, c.place);
            // The best score comes from the plain scores, not the table ones: the last case ranks
            // second by 45000 yet reports 900.
            EXPECT_EQ(recorder->bestScore, static_cast<int32_t>(c.best[c.at_start]));
        }
    });
}

TEST(ResultEvaluator, LevelAndPlaceCoins) {
    const struct {
        int32_t value;
        uint32_t level, place;
    } cases[] = {{-1, 0, 0}, {0, 100, 0}, {1, 1000, 1000}, {2, 100, 500}, {3, 0, 300},
                 {4, 0, 200}, {5, 0, 100}, {6, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(CResultEvaluator::LevelCoins(c.value), c.level) << c.value;
        EXPECT_EQ(CResultEvaluator::PlaceCoins(c.value), c.place) << c.value;
    }
}

// Whole plays of the fake module: its score reading through the score events,
// then the game-related rows 0 to 9 that the results show.
TEST(ResultEvaluator, RowsOfFakeModulePlays) {
    struct Case {
        const char* name;
        int32_t level;
        std::function<void()> play;
        uint32_t rows[10];
    };
    // The value is stored before the events because they carry just the player number.
    auto score = [](int32_t player, uint32_t value) {
        fake_game::game().playerScore[player] = value;
        recorder_note_score(player);
        recorder_note_rankscore(player);
    };
    // Row 0 starts from a tenth of the best reading, row 1 holds the milestone coins, row 2 the
    // place coins and row 3 the level coins. On level 0, 41230 gives 4123, no milestone, 500 for
    // second place and 100. Row 9 is half the presses, rounded down and capped at 999999: 7 gives
    // 3.
    const Case cases[] = {
        {"nothing scored", 0, [] {}, {0, 0, 0, 100, 0, 0, 0, 0, 0, 0}},
        {"scored, not cleared", 0, [&] { score(0, 41230); },
         {4123, 0, 500, 100, 0, 0, 0, 0, 0, 0}},
        {"the best reading counts, on hard", 1, [&] { score(0, 210000); score(0, 30); },
         {21000, 10000, 1000, 1000, 0, 0, 0, 0, 0, 0}},
        {"cleared without continue or miss, two stages", 0,
         [&] {
             score(0, 1000000);
             fake_game::game().stage += 2;
             recorder_note_game_end();
         },
         {100000 + 1000, 50000, 1000, 100, 0, 1000, 0, 100000, 500000, 0}},
        {"cleared after a continue and a miss", 2,
         [&] {
             // On level 2 the table is three times the default, so 60000 equals its fourth entry
             // and earns 200. The continue and the miss leave rows 7 and 8 at zero.
             score(0, 60000);
             recorder_note_continue(0);
             recorder_note_miss();
             recorder_note_game_end();
         },
         {6000, 10000, 200, 100, 0, 1000, 0, 0, 0, 0}},
        {"the other player's score is not this console's", 0, [&] { score(1, 80000); },
         {0, 0, 0, 100, 0, 0, 0, 0, 0, 0}},
        {"the counter's cap", 0, [&] { score(0, 123456789); }, {9999999, 0, 1000, 100, 0, 0, 0, 0, 0, 0}},
        {"presses", 0, [] { recorder->presses = 2999999; }, {0, 0, 0, 100, 0, 0, 0, 0, 0, 999999}},
        {"an odd press count", 0, [] { recorder->presses = 7; }, {0, 0, 0, 100, 0, 0, 0, 0, 0, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run([&] {
            // Set inside the body, since run has just replaced the system data with a default one.
            sd->gameLevel = c.level;
            fake_game::game().stage = 1;
            play_recorder_startup();
            recorder->Begin();
            c.play();
            recorder->End();
            // The two skipped rows are never compared, so their zeros in the table above are no
            // expectation.
            for (int k = 0; k < 10; ++k)
                if (k != kCoinPlayTime && k != kCoinBestClearTime) {
                    EXPECT_EQ(recorder->coins[k], c.rows[k]) << "row " << k;
                }
        });
    }
}

TEST(ResultEvaluator, FakeScoreReadingByPlayer) {
    run([] {
        fake_game::game().playerScore[0] = 120;
        fake_game::game().playerScore[1] = 99999999;
        auto e = evaluator();
        const struct {
            int32_t player;
            uint32_t score;
        } cases[] = {{0, 120}, {1, 99999990}, {2, 0}, {-1, 0}};
        for (const auto& c : cases) {
            // One evaluator serves all the cases, so the reading has to follow the current local
            // player and not the one at creation. A player without a score reads 0, and 99999999
            // reads as 99999990.
            sd->localPlayer = c.player;
            EXPECT_EQ(e->parse_score(), c.score) << c.player;
            EXPECT_EQ(e->parse_rankscore(), c.score) << c.player;
        }
    });
}

}  // namespace
