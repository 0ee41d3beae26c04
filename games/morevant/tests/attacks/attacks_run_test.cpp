// The rain, looping and fan attacks in runs of stage 0, the player's task
// sent into the special moves of weapon kinds 0, 1 and 5: the rain's four
// bolts then eight shots with the attack count falling to 4, back to 8, to
// 0 and back, feedback 54 then 56, $14E3 cleared and the player's control
// back 34 frames after the shots; the rain's bolts keeping the player's x
// and ending above it; the fan without a free attack slot ending without
// objects; the fan's flash on the player and its eight shots with their
// directions, numbers and step sets; the looping attack with fewer free
// slots making the higher numbers first, its three white flashes and its
// feedback.
#include <gtest/gtest.h>

#include <algorithm>

#include "games/morevant/program/attacks/fan_attack.h"
#include "games/morevant/program/attacks/loop_attack.h"
#include "games/morevant/program/attacks/rain_attack.h"
#include "games/morevant/program/player/player_sequences.h"
#include "games/morevant/tests/attacks/attack_run_fixture.h"

namespace morevant::test {
namespace {

using cells::b;

TEST_F(AttackRunTest, TheRainMakesFourBoltsThenEightShotsAndGivesThePlayerBack) {
    attack_move() = xr_player_special_move_0;
    script() = [](int f) {
        Pad p;
        if (f > kAttackFrame + 5 && attack_seen().lock.back() == 0) p.held = 0x01;  // right, once the move is over
        return p;
    };
    run(kAttackFrame + 160, load_our_program_image);
    const std::vector<PoolObject> rain = made_of(kRainType);
    ASSERT_EQ(rain.size(), 12u);
    for (size_t i = 0; i < 12; ++i) EXPECT_EQ(rain[i].number, i < 4 ? i : 4 + (i - 4)) << i;
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(rain[i].made, rain[0].made) << "the bolts together";
    for (size_t i = 4; i < 12; ++i) EXPECT_EQ(rain[i].made, rain[4].made) << "the shots together";
    EXPECT_GT(rain[4].made, rain[0].made);
    // The attack count: 8, down to 4 with the bolts, up to 8 as they go,
    // down to 0 with the shots, up to 8 as they go.
    const std::vector<int> runs = count_runs();
    ASSERT_GE(runs.size(), 4u);
    const auto four = std::find(runs.begin(), runs.end(), 4), zero = std::find(runs.begin(), runs.end(), 0);
    ASSERT_NE(four, runs.end());
    ASSERT_NE(zero, runs.end());
    EXPECT_EQ(runs.front(), 8);
    EXPECT_EQ(*(four - 1), 8);
    EXPECT_EQ(*(zero - 1), 8) << "all bolts gone before the shots";
    EXPECT_TRUE(std::is_sorted(four, zero)) << "the bolts only go";
    EXPECT_TRUE(std::is_sorted(zero, runs.end())) << "the shots only go";
    EXPECT_EQ(runs.back(), 8);
    // Feedback 54 with the bolts, 56 with the shots.
    const auto& feedback = attack_seen().feedback;
    ASSERT_EQ(feedback.size(), 2u);
    EXPECT_EQ(feedback[0].second, kRainBoltFeedback);
    EXPECT_EQ(feedback[1].second, kRainShotFeedback);
    EXPECT_EQ(feedback[0].first, rain[0].made);
    EXPECT_EQ(feedback[1].first, rain[4].made);
    // $14E3 cleared with the shots; the control back after one frame and 33.
    EXPECT_EQ(attack_seen().running[rain[4].made], 0);
    EXPECT_EQ(control_back(kAttackFrame + 1), rain[4].made + 34);
    // The main loop again: the player walks with the pad once the control
    // is back.
    EXPECT_GT(seen().back().x, seen()[static_cast<size_t>(rain[4].made + 40)].x) << "walks right again";
}

TEST_F(AttackRunTest, TheFanWithoutAFreeSlotMakesNothingAndEnds) {
    attack_move() = xr_player_special_move_5;
    attack_setup() = [] {
        for (int k = 11; k <= 18; ++k) obj::at(obj::slot(k), obj::kState) = 8;  // held, uncounted
    };
    run(kAttackFrame + 60, load_our_program_image);
    EXPECT_TRUE(made_of(kFanType).empty());
    EXPECT_EQ(b(0x1447), 8);
    EXPECT_EQ(b(0x14E3), 0);
    EXPECT_EQ(control_back(kAttackFrame + 1), kAttackFrame + 1 + 1 + 33) << "a frame's wait, then 33";
}

TEST_F(AttackRunTest, TheFanMakesItsFlashThenEightShotsFannedOut) {
    attack_move() = xr_player_special_move_5;
    run(kAttackFrame + 120, load_our_program_image);
    const std::vector<PoolObject> fan = made_of(kFanType);
    ASSERT_EQ(fan.size(), 9u);
    EXPECT_EQ(fan[0].number, 0) << "the flash";
    EXPECT_EQ(fan[1].made - fan[0].made, 7 + 8) << "the shots after the flash's 7 frames and the effect's 8";
    // The step sets follow the frame counter's bits at the spawn, bit 7 for
    // the first shot (the counter as the next frame's observation reads it,
    // one further).
    const uint8_t at_spawn = static_cast<uint8_t>(fan[1].counter - 1);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const PoolObject& shot = fan[1 + static_cast<size_t>(i)];
        EXPECT_EQ(shot.made, fan[1].made);
        EXPECT_EQ(shot.number, 1);
        EXPECT_EQ(shot.direction, 1 + 2 * i);
        EXPECT_EQ(shot.code, 8 - i);
        EXPECT_EQ(shot.steps, (at_spawn << i & 0x80) != 0 ? kFanStepSetSet : kFanStepSetClear);
    }
    EXPECT_EQ(b(0x14E3), 0) << "the first shot out of view ended it";
    EXPECT_GT(control_back(kAttackFrame + 1), fan[1].made);
}

TEST_F(AttackRunTest, TheLoopWithFewerFreeSlotsMakesTheHigherNumbersFirst) {
    attack_move() = xr_player_special_move_1;
    attack_setup() = [] {
        for (int k = 11; k <= 13; ++k) obj::at(obj::slot(k), obj::kState) = 8;  // held, uncounted
    };
    run(kAttackFrame + 150, load_our_program_image);
    const std::vector<PoolObject> loop = made_of(kLoopType);
    ASSERT_EQ(loop.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(loop[i].number, 7 - i) << i;
        EXPECT_EQ(loop[i].slot, static_cast<int>(14 + i)) << i;
    }
    const auto& feedback = attack_seen().feedback;
    ASSERT_FALSE(feedback.empty());
    EXPECT_EQ(feedback[0].second, kLoopStartFeedback);
    EXPECT_EQ(feedback[0].first, loop[0].made);
    for (size_t i = 1; i < feedback.size(); ++i) EXPECT_EQ(feedback[i].second, kLoopFeedback) << i;
}

}  // namespace
}  // namespace morevant::test

namespace morevant::test {
namespace {

// The player moved 24 pixels right while the bolts fall (and, for the fan,
// while its flash shows): each frame the bolts and the flash stand at the
// player's x; the bolts end 32 pixels above the player's y or less.
struct Follow {
    int checked = 0, off = 0;
    int lowest_gap = 1000;  // the player's y less a bolt's, the smallest seen
};
Follow& follow() {
    static Follow f;
    return f;
}

void follow_poke(int f) {
    attack_poke(f);
    for (int k = 11; k <= 18; ++k) {
        const uint32_t s = obj::slot(k);
        const uint8_t type = obj::at(s, obj::kType), number = obj::at(s, obj::kParameter);
        const bool follows = (type == kRainType && number < 4) || (type == kFanType && number == 0);
        if (obj::at(s, obj::kState) == 0 || obj::at(s, obj::kState) == kObjFirstStart || !follows) continue;
        // The bolts wait before they move: count them once they have left
        // the top of the view.
        if (type == kRainType && obj::at_w(s, obj::kY) == cells::w(0x15E1)) continue;
        ++follow().checked;
        if (obj::at_w(s, obj::kX) != cells::w(0x045B)) ++follow().off;
        if (type == kRainType)
            follow().lowest_gap = std::min(follow().lowest_gap, cells::w(0x045E) - obj::at_w(s, obj::kY));
    }
    if (f == kAttackFrame + 6) cells::set_w(0x045B, cells::w(0x045B) + 24);
}

class FollowRunTest : public AttackRunTest {
protected:
    void SetUp() override {
        AttackRunTest::SetUp();
        follow() = {};
        poke() = follow_poke;
    }
};

TEST_F(FollowRunTest, TheRainsBoltsKeepThePlayersXAndEndAboveIt) {
    attack_move() = xr_player_special_move_0;
    run(kAttackFrame + 60, load_our_program_image);
    EXPECT_GT(follow().checked, 20);
    EXPECT_EQ(follow().off, 0);
    EXPECT_GT(follow().lowest_gap, 32 - 8) << "at most one step of 8 past the 32 pixels";
}

TEST_F(FollowRunTest, TheFansFlashStaysOnThePlayer) {
    attack_move() = xr_player_special_move_5;
    run(kAttackFrame + 30, load_our_program_image);
    EXPECT_GE(follow().checked, 11) << "the flash's 12 frames";
    EXPECT_EQ(follow().off, 0);
}

TEST_F(AttackRunTest, TheLoopFlashesTheScreenWhiteThreeTimes) {
    attack_move() = xr_player_special_move_1;
    static std::vector<uint8_t> palette;
    palette.clear();
    poke() = [](int f) {
        attack_poke(f);
        palette.push_back(cells::b(0x0332));
    };
    run(kAttackFrame + 30, load_our_program_image);
    const std::vector<PoolObject> loop = made_of(kLoopType);
    ASSERT_EQ(loop.size(), 8u);
    const size_t from = static_cast<size_t>(loop[0].made);
    const std::vector<uint8_t> flashes(palette.begin() + static_cast<long>(from), palette.begin() + static_cast<long>(from) + 7);
    EXPECT_EQ(flashes, (std::vector<uint8_t>{3, 0, 3, 0, 3, 0, 0}));
}

}  // namespace
}  // namespace morevant::test
