// The computer's dynamic difficulty: the band and level by difficulty and
// progress, every adjustment's table, what two-player play and special
// stages leave alone, the continue penalty, the fast-play clock and the
// reset every sixteenth run.
#include "games/galvo/engine/run/difficulty.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "games/galvo/tests/run/run_guard.h"

namespace galvo {
namespace {

using DifficultyTest = RunGuard;

struct BandCase {
    int difficulty;
    uint16_t row;
    int16_t points;
    int16_t points_after, level, low, high;
};

// The low bound is applied before the high one. At difficulty 7, row 0, 50 points are raised to
// 120 and then cut to 112; the other order would end at 120. The level is the held points divided
// by 8, rounded down: 231 gives 28.
TEST_F(DifficultyTest, PointsAreHeldInTheBandOfTheDifficultyAndProgress) {
    const std::vector<BandCase> cases = {
        // Difficulty 7, row 0: the high bound (112) is applied last.
        {7, 0, 0, 112, 14, 120, 112},
        {7, 0, 50, 112, 14, 120, 112},
        {7, 0, 200, 112, 14, 120, 112},
        {7, 0, 300, 112, 14, 120, 112},
        // Above 255 the points read 255.
        {5, 4, 300, 255, 31, 88, 255},
        {0, 0, 30, 24, 3, 0, 24},
        {0, 0, -5, 0, 0, 0, 24},
        {3, 2, 10, 56, 7, 56, 168},
        {3, 2, 100, 100, 12, 56, 168},
        {4, 3, 231, 231, 28, 72, 232},
        {6, 1, 167, 167, 20, 104, 168},
        // Rows past 3 read as row 4.
        {2, 9, 250, 208, 26, 40, 208},
        {1, 4, 191, 191, 23, 24, 192},
    };
    for (const BandCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " row " << c.row << " points " << c.points);
        set_difficulty(c.difficulty);
        run_state.band_row = c.row;
        run_state.points = c.points;
        // Writes the held points back as well as the level and both bounds, so points outside the
        // band are lost for later adjustments.
        cpu_level_recompute();
        EXPECT_EQ(run_state.points, c.points_after);
        EXPECT_EQ(run_state.cpu_level_global, c.level);
        EXPECT_EQ(run_state.band_low, c.low);
        EXPECT_EQ(run_state.band_high, c.high);
    }
}

TEST_F(DifficultyTest, DemonstrationsMaximumAndExhibitionsOverrideTheBand) {
    set_difficulty(0);
    // 100 lies above the band's high bound of 24, so a recompute that did apply the band would
    // show at once in the points.
    run_state.points = 100;
    run_state.cpu_level_global = 3;

    demo_flag = 1;
    cpu_level_recompute();
    EXPECT_EQ(run_state.points, 100);
    EXPECT_EQ(run_state.cpu_level_global, 3);
    demo_flag = 0;

    // Exhibition fights keep the level unless the mode block's second byte is set.
    no_damage = 1;
    cpu_level_recompute();
    EXPECT_EQ(run_state.points, 100);
    mode_block_second = 1;
    cpu_level_recompute();
    EXPECT_EQ(run_state.points, 24);
    EXPECT_EQ(run_state.cpu_level_global, 3);

    // Maximum difficulty fixes the level at 31 and leaves the points alone. They stay at 7
    // although the band now starts at 105, so here the level does not follow from the points.
    run_state.max_difficulty = 1;
    run_state.points = 7;
    cpu_level_recompute();
    EXPECT_EQ(run_state.band_low, 105);
    EXPECT_EQ(run_state.band_high, 255);
    EXPECT_EQ(run_state.cpu_level_global, 31);
    EXPECT_EQ(run_state.points, 7);
}

// One adjustment from 100 points in the band 40-208 (difficulty 2, row 4).
struct Adjustment {
    const char* what;
    // Run just before the routine to put its input in place. It is a std::function because the
    // lambdas capture their row's numbers.
    std::function<void()> prepare;
    // A plain function pointer, so that a test can compare it and pick out the throw.
    void (*routine)();
    // The change from 100 points. The rows run from -15 to 48, so the results, 85 to 148, stay
    // inside the band 40-208 and neither bound hides a wrong value.
    int16_t delta;
};

std::vector<Adjustment> adjustments() {
    // The inner lambda copies its number. A reference would dangle, because it runs long after
    // this helper has returned.
    auto presses = [](uint16_t n) { return [n] { round_work.attack_presses = n; }; };
    // The clock counts differently after a loss: with 99 left, a win adds 3 and a loss takes 15.
    auto clock = [](uint8_t t, uint8_t lost) { return [t, lost] { round_work.round_clock = t, run_work.lost = lost; }; };
    auto draws = [](uint8_t n) { return [n] { round_work.round_winner = -1, run_work.draw_count = n; }; };
    // Sets the vitality of the round's winner, whoever that is; player_side then decides whether
    // the player won. Winner 2 with player 1 is a win, and winner 2 with player 0 is a loss to the
    // computer.
    auto won = [](int8_t winner, int16_t vitality, uint8_t player) {
        return [winner, vitality, player] {
            round_work.round_winner = winner;
            fighters[winner == 1 ? 0 : 1].vitality = vitality;
            run_state.player_side = player;
        };
    };
    auto chain = [](uint16_t n) { return [n] { round_work.chain_count = n; }; };
    // Attacks come first, then hits: 7 of 10 is 70 percent and adds 1. With no attacks there is
    // nothing to divide by, and the row expects no change.
    auto ratio = [](uint16_t a, uint16_t h) { return [a, h] { round_work.attack_counter = a, round_work.hit_tally = h; }; };
    // Rows sit on both sides of a step where a table changes: 30 presses add nothing and 31 add 1,
    // 59 add 3 and 60 add 4. Some tables do not run one way. A win with 20 vitality left adds 1
    // but with 10 left adds 3, and a win adds 3 at clock 0 and at 99 but nothing at 45.
    return {
        {"presses 0", presses(0), cpu_level_attack_bonus, 0},
        {"presses 30", presses(30), cpu_level_attack_bonus, 0},
        {"presses 31", presses(31), cpu_level_attack_bonus, 1},
        {"presses 40", presses(40), cpu_level_attack_bonus, 1},
        {"presses 41", presses(41), cpu_level_attack_bonus, 2},
        {"presses 51", presses(51), cpu_level_attack_bonus, 3},
        {"presses 59", presses(59), cpu_level_attack_bonus, 3},
        {"presses 60", presses(60), cpu_level_attack_bonus, 4},
        {"presses 61", presses(61), cpu_level_attack_bonus, 4},
        {"presses 65535", presses(65535), cpu_level_attack_bonus, 4},
        {"clock 0 lost", clock(0, 1), cpu_level_clock, 0},
        {"clock 99 won", clock(99, 0), cpu_level_clock, 3},
        {"clock 0 won", clock(0, 0), cpu_level_clock, 3},
        {"clock 20 won", clock(20, 0), cpu_level_clock, 1},
        {"clock 45 won", clock(45, 0), cpu_level_clock, 0},
        {"clock 79 won", clock(79, 0), cpu_level_clock, 1},
        {"clock 25 lost", clock(25, 1), cpu_level_clock, -4},
        {"clock 59 lost", clock(59, 1), cpu_level_clock, -6},
        {"clock 60 lost", clock(60, 1), cpu_level_clock, -9},
        {"clock 99 lost", clock(99, 1), cpu_level_clock, -15},
        {"clock 200 lost", clock(200, 1), cpu_level_clock, -15},
        {"draw 0", draws(0), cpu_level_round_result, 0},
        {"draw 1", draws(1), cpu_level_round_result, 2},
        {"draw 3", draws(3), cpu_level_round_result, 16},
        {"draw 8", draws(8), cpu_level_round_result, 48},
        {"draw 9", draws(9), cpu_level_round_result, 48},
        {"won at 144", won(1, 144, 0), cpu_level_round_result, 4},
        {"won at 113", won(1, 113, 0), cpu_level_round_result, 4},
        {"won at 112", won(1, 112, 0), cpu_level_round_result, 3},
        {"won at 50", won(1, 50, 0), cpu_level_round_result, 1},
        {"won at 20", won(2, 20, 1), cpu_level_round_result, 1},
        {"won at 10", won(2, 10, 1), cpu_level_round_result, 3},
        {"lost at 144", won(2, 144, 0), cpu_level_round_result, -12},
        {"lost at 90", won(2, 90, 0), cpu_level_round_result, -9},
        {"lost at 50", won(1, 50, 1), cpu_level_round_result, -3},
        {"lost at 16", won(1, 16, 1), cpu_level_round_result, -6},
        {"chain 0", chain(0), cpu_level_chain, 0},
        {"chain 1", chain(1), cpu_level_chain, 2},
        {"chain 8", chain(8), cpu_level_chain, 28},
        {"chain 9", chain(9), cpu_level_chain, 32},
        {"ratio none", ratio(0, 0), cpu_level_hit_ratio, 0},
        {"ratio 60", ratio(10, 6), cpu_level_hit_ratio, 0},
        {"ratio 70", ratio(10, 7), cpu_level_hit_ratio, 1},
        {"ratio 80", ratio(10, 8), cpu_level_hit_ratio, 1},
        {"ratio 90", ratio(10, 9), cpu_level_hit_ratio, 2},
        {"ratio 91", ratio(100, 91), cpu_level_hit_ratio, 3},
        {"ratio 100", ratio(3, 3), cpu_level_hit_ratio, 3},
        {"throw", [] {}, cpu_level_throw, 2},
        {"event", [] {}, cpu_level_points_add, 1},
    };
}

TEST_F(DifficultyTest, EachAdjustmentAddsItsTablesValueAndRecomputes) {
    for (const Adjustment& a : adjustments()) {
        SCOPED_TRACE(a.what);
        set_difficulty(2);
        run_state.band_row = 4;
        run_state.points = 100;
        // Both blocks are emptied before prepare fills in the row's input, so that counts left by
        // an earlier row, such as draw_count or lost, cannot reach this one.
        round_work = RoundWork{};
        run_work = RunWork{};
        a.prepare();
        a.routine();
        EXPECT_EQ(run_state.points, 100 + a.delta);
        // The level follows the new points at once: eight draws give 148 points and level 18, and
        // the dearest loss gives 85 points and level 10.
        EXPECT_EQ(run_state.cpu_level_global, (100 + a.delta) / 8);
        EXPECT_EQ(run_state.band_low, 40);
        EXPECT_EQ(run_state.band_high, 208);
    }
}

TEST_F(DifficultyTest, TwoPlayerPlayAndSpecialStagesChangeOnlyByThrows) {
    for (int special = 0; special < 2; ++special) {
        for (const Adjustment& a : adjustments()) {
            SCOPED_TRACE(testing::Message() << a.what << (special ? " on a special stage" : " two players"));
            set_difficulty(5);
            // Difficulty 5 on row 4 has the band 88-255, so both 100 and 102 lie inside it and
            // would not be moved by a recompute.
            run_state.band_row = 4;
            run_state.points = 100;
            // The special pass uses a single player, so that the stage alone is what holds the
            // points. The other pass has two players on an ordinary stage.
            players_byte = special ? 1 : 3;
            run_state.special_stage = uint8_t(special);
            a.prepare();
            a.routine();
            // A throw adds its 2 points in both passes, while the other routines leave the points
            // alone although prepare has set their inputs.
            EXPECT_EQ(run_state.points, a.routine == cpu_level_throw ? 102 : 100);
        }
        // A run start is not counted either.
        run_counter = 15;
        run_state.points = 100;
        // With the counter at 15 this would be the sixteenth run, the one that can reset the
        // points. Neither the counter nor the points may move.
        cpu_level_run_start();
        EXPECT_EQ(run_counter, 15);
        EXPECT_EQ(run_state.points, 100);
    }
}

TEST_F(DifficultyTest, DrawsCountUpToNine) {
    set_difficulty(5);
    run_state.band_row = 4;
    // -2 counts as a draw just as -1 does.
    round_work.round_winner = -2;
    // Indexed by draw_count before the call, which itself counts the draw. The first draw
    // therefore adds nothing, and the gain stays at 48 from a count of 8 on.
    const int16_t gains[] = {0, 2, 8, 16, 20, 24, 32, 40, 48, 48, 48};
    int16_t points = 90;
    run_state.points = points;
    for (size_t i = 0; i < sizeof gains / sizeof gains[0]; ++i) {
        SCOPED_TRACE(i);
        cpu_level_round_result();
        // The first eight gains bring 90 to 232. The ninth would make 280, so it and the later
        // ones are held at the band's high bound of 255.
        points = int16_t(std::min(points + gains[i], 255));
        EXPECT_EQ(run_state.points, points);
        EXPECT_EQ(run_work.draw_count, std::min<int>(int(i) + 1, 9));
    }
}

TEST_F(DifficultyTest, ContinuesCostMoreEachTimeAndHalvedContinuesCountEverySecondCall) {
    // Indexed by the loss_count before the call. The cost climbs to 99 at 15 and then drops to 84
    // at 16, where it stays for 17 too.
    const int16_t penalty[] = {24, 32, 40, 48, 56, 60, 64, 68, 72, 76, 80, 84, 88, 92, 96, 99, 84, 84};
    set_difficulty(0);
    run_state.band_row = 4;  // band 0-168
    for (size_t n = 0; n < sizeof penalty / sizeof penalty[0]; ++n) {
        SCOPED_TRACE(n);
        run_state.loss_count = uint16_t(n);
        run_state.points = 150;
        cpu_level_continue();
        EXPECT_EQ(run_state.points, 150 - penalty[n]);
        EXPECT_EQ(run_state.loss_count, n + 1);
    }
    // Never below 0.
    run_state.loss_count = 15;
    // The cost at a count of 15 is 99, which would leave -59. The band's low bound brings that up
    // to 0.
    run_state.points = 40;
    cpu_level_continue();
    EXPECT_EQ(run_state.points, 0);
    EXPECT_EQ(run_state.cpu_level_global, 0);

    run_state.loss_count = 0;
    run_state.points = 150;
    // The halved routine lets the first call pass without touching points or loss_count, and the
    // second charges in full. The fourth therefore pays the price for one loss, 32, and 126
    // becomes 94.
    cpu_level_continue_half();
    EXPECT_EQ(run_state.points, 150);
    EXPECT_EQ(run_state.loss_count, 0);
    cpu_level_continue_half();
    EXPECT_EQ(run_state.points, 126);
    EXPECT_EQ(run_state.loss_count, 1);
    cpu_level_continue_half();
    EXPECT_EQ(run_state.points, 126);
    cpu_level_continue_half();
    EXPECT_EQ(run_state.points, 94);
}

TEST_F(DifficultyTest, FastPlayAddsThreeWhenTheTimerPassesTwoHundredFortyAndCountsTheHumansAttacks) {
    set_difficulty(5);
    run_state.band_row = 4;
    run_state.points = 100;
    // The first 240 calls just count. The next one finds 240, adds 3 and puts the timer back to 0
    // without counting itself, so a full round takes 241 calls.
    for (int frame = 1; frame <= 240; ++frame) cpu_level_fast_play();
    EXPECT_EQ(run_state.points, 100);
    EXPECT_EQ(run_state.fast_play_timer, 240);
    cpu_level_fast_play();  // the timer was 240: it restarts
    EXPECT_EQ(run_state.points, 103);
    EXPECT_EQ(run_state.fast_play_timer, 0);
    for (int frame = 1; frame <= 241; ++frame) cpu_level_fast_play();
    EXPECT_EQ(run_state.points, 106);

    // Side 1 plays: only its new attack presses count; directions and START do not.
    struct Press {
        uint16_t side0, side1;
        uint16_t counted;
    };
    // Side 0's press does not count, because that side is not pad driven. Several buttons pressed
    // in one frame (0xFC) count once, and 0x4000 and 0x0800 not at all.
    const Press presses[] = {{0x80, 0, 0}, {0, 0x80, 1}, {0, 0x04, 1}, {0, 0x4000, 0}, {0, 0x0800, 0}, {0, 0xFC, 1}};
    fighters[1].pad_driven = 1;
    for (const Press& p : presses) {
        SCOPED_TRACE(p.side1);
        round_work.attack_presses = 10;
        fighters[0].buttons_new = p.side0;
        fighters[1].buttons_new = p.side1;
        cpu_level_fast_play();
        EXPECT_EQ(round_work.attack_presses, 10 + p.counted);
    }
    // Side 0 plays when it is human; the counter stops at 0xFFFF.
    fighters[0].pad_driven = 1;
    fighters[0].buttons_new = 0x10;
    // Wrapping round to 0 would make the busiest player look idle: cpu_level_attack_bonus adds 4
    // for 65535 presses and nothing for 0.
    round_work.attack_presses = 0xFFFF;
    cpu_level_fast_play();
    EXPECT_EQ(round_work.attack_presses, 0xFFFF);
}

TEST_F(DifficultyTest, ReliefTakesTheDrawnEntry) {
    // The points taken off, indexed by the low five bits of the drawn byte. Entries 3 and 24 are
    // 0, so a relief can also change nothing.
    const uint8_t relief[32] = {10, 32, 2, 0, 10, 8, 16, 8, 20, 8, 16, 10, 16, 10, 20, 16,
                                2, 16, 10, 8, 10, 32, 10, 2, 0, 10, 8, 20, 8, 10, 16, 10};
    set_difficulty(0);
    run_state.band_row = 4;
    for (int i = 0; i < 32; ++i) {
        SCOPED_TRACE(i);
        // Puts the random state where the next drawn byte picks entry i. Entry 1, for example,
        // takes 32 and leaves 68, which is inside the band.
        random_state = state_drawing([i](uint8_t b) { return (b & 31) == i; });
        run_state.points = 100;
        cpu_level_relief();
        EXPECT_EQ(run_state.points, 100 - relief[i]);
    }
}

TEST_F(DifficultyTest, EverySixteenthRunResetsThePointsUnlessBitThirteenOrTwentyThreeIsDrawn) {
    set_difficulty(3);
    run_state.band_row = 4;  // band 56-224
    for (int bit = 0; bit < 32; ++bit) {
        SCOPED_TRACE(bit);
        run_counter = 0;
        run_state.points = 150;
        // The first fifteen runs must leave the points alone whatever the random state is, as it
        // is not set until just before the sixteenth.
        for (int run = 1; run <= 15; ++run) {
            cpu_level_run_start();
            ASSERT_EQ(run_state.points, 150);
        }
        random_state = state_drawing([bit](uint8_t b) { return (b & 31) == bit; });
        cpu_level_run_start();
        // The counter starts again whether or not the points were spared, so a spared reset is not
        // tried again on the next run.
        EXPECT_EQ(run_counter, 0);
        const bool spared = bit == 13 || bit == 23;
        // A reset points counter is brought back to the band's low bound.
        EXPECT_EQ(run_state.points, spared ? 150 : 56);
        // Spared points keep level 18 (150 / 8, rounded down). After a reset the low bound of 56
        // gives level 7.
        EXPECT_EQ(run_state.cpu_level_global, spared ? 18 : 7);
    }
    // A demonstration runs at the strongest level.
    demo_flag = 1;
    // cpu_level_recompute leaves points and level alone while demo_flag is set, so the run start
    // has to put the level and the band in place itself.
    cpu_level_run_start();
    EXPECT_EQ(run_state.cpu_level_global, 31);
    EXPECT_EQ(run_state.band_low, 105);
}

}  // namespace
}  // namespace galvo
