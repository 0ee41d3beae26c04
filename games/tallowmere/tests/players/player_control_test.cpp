// Standing, walks and jumps: the walk table of every class and direction, a
// class-2 player walking right at 512, walking backwards with PUSH2, the
// jumps by class and direction with their sounds, PUSH1 with PUSH2 starting
// no jump, the fall when the ground goes, the stage exit when it is cleared.
#include <gtest/gtest.h>

#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/players/player_control.h"
#include "games/tallowmere/tests/players/players_fixture.h"

namespace tallowmere_test {
namespace {

using PlayerControl = PlayersTest;

struct Speeds {
    int s, d1, d2, z;  // straight X, diagonal X, diagonal Z, straight Z
};
// Classes 0-4: RIGHT/LEFT s, UP/DOWN z, diagonals (d1, d2).
const Speeds kSpeeds[5] = {{563, 398, 265, 375}, {512, 361, 241, 341}, {512, 361, 241, 341},
                           {486, 343, 229, 324}, {563, 398, 265, 375}};

// The expected (X, Z) velocity for a set of direction bits.
std::pair<int, int> expected_walk(const Speeds& k, int bits) {
    // Bit 1 is RIGHT, 2 LEFT, 4 UP and 8 DOWN, with UP lowering Z. So 5 is RIGHT with UP and gives
    // (d1, -d2). Opposite pairs and three or four directions at once, such as 3 or 7, fall to the
    // default and give no movement.
    switch (bits) {
    case 1: return {k.s, 0};
    case 2: return {-k.s, 0};
    case 4: return {0, -k.z};
    case 8: return {0, k.z};
    case 5: return {k.d1, -k.d2};
    case 6: return {-k.d1, -k.d2};
    case 9: return {k.d1, k.d2};
    case 10: return {-k.d1, k.d2};
    default: return {0, 0};
    }
}

TEST_F(PlayerControl, EveryClassWalksAtItsTableSpeedForEveryDirection) {
    for (int c = 0; c < 5; ++c) {
        // Starts at 1 because with no direction held the walk ends and the player stands, which
        // another test covers.
        for (int bits = 1; bits < 16; ++bits) {
            const uint32_t p = player(0, c);
            mode(p, 2, 4, 2, 0);
            set_pb(p, pl::kFacing, 0);
            set_pl(p, pl::kX, 0x1000000);
            set_pl(p, pl::kZ, 0x500000);
            input(0, static_cast<uint8_t>(bits), static_cast<uint8_t>(bits));
            frame();
            const auto [vx, vz] = expected_walk(kSpeeds[c], bits);
            EXPECT_EQ(pws(p, pl::kVx), vx) << "class " << c << " bits " << bits;
            EXPECT_EQ(pws(p, pl::kVz), vz) << "class " << c << " bits " << bits;
            // Velocities count 1/256 pixel and positions 1/65536, hence the factor 256: class 0's
            // 563 adds 144128, about 2.2 pixels, in one frame.
            EXPECT_EQ(static_cast<int32_t>(plong(p, pl::kX)), 0x1000000 + vx * 256);
            EXPECT_EQ(static_cast<int32_t>(plong(p, pl::kZ)), 0x500000 + vz * 256);
            // Even where the bits cancel out and the speed is 0 the player stays in the walk,
            // since a direction is still held.
            EXPECT_EQ(pb(p, pl::kSubMode), 4);
        }
    }
}

TEST_F(PlayerControl, AClassBytePastFourWalksAndJumpsAsClassZero) {
    // 0x0D has a bit above the low three set, so larger bytes are covered as well as the values
    // just past 4.
    for (uint8_t c : {5, 7, 0x0D}) {
        const uint32_t p = player(0, c);
        mode(p, 2, 4, 2, 0);
        input(0, kInLeft, kInLeft);
        frame();
        EXPECT_EQ(pws(p, pl::kVx), -563) << int{c};
        mode(p, 2, 8, 0, 0);
        frame();
        // Speed 563 alone would also fit class 4, and a jump of 1024 also class 1; only class 0
        // has both.
        EXPECT_EQ(pws(p, pl::kVy), 1024) << int{c};
        EXPECT_EQ(pws(p, pl::kVx), -563) << int{c};
    }
}

TEST_F(PlayerControl, AClassTwoPlayerStandingWalksRightAtFiveHundredAndTwelve) {
    const uint32_t p = player(0, 2);
    mode(p, 2, 0);
    set_pw(p, pl::kXPixel, 100);
    frame();
    EXPECT_EQ(mode_of(p), (std::vector<int>{2, 0, 2, 0}));
    // The standing frame only sees the direction and hands over to the walk's set-up; X does not
    // change yet, which is why the distance below counts 11 frames and not 12.
    hold(0, kInRight, 1);
    EXPECT_EQ(mode_of(p), (std::vector<int>{2, 4, 0, 0}));
    hold(0, kInRight, 11);
    EXPECT_EQ(pws(p, pl::kVx), 512);
    EXPECT_EQ(pws(p, pl::kXPixel), 100 + 2 * 11);  // 2 pixels a frame from the walk's first frame
    input(0, 0, kInRight);
    frame();
    // Letting go leads back to the stand's first phase, not straight into its waiting phase 2.
    EXPECT_EQ(mode_of(p), (std::vector<int>{2, 0, 0, 0}));
}

TEST_F(PlayerControl, HoldingPushTwoWalksBackwardsWithoutTurning) {
    const uint32_t p = player(0, 3);
    mode(p, 2, 4, 2, 0);
    set_pb(p, pl::kFacing, 0x20);
    set_pw(p, pl::kXPixel, 100);
    for (int i = 0; i < 5; ++i) {
        // PUSH2 is given as already down the frame before, even on the first pass, because a new
        // press would start a jump. Only RIGHT is new on that pass.
        input(0, kInRight | kInPush2, i == 0 ? kInPush2 : kInRight | kInPush2);
        frame();
    }
    EXPECT_EQ(pb(p, pl::kFacing), 0x20);
    // Moving right at class 3's full speed while still facing left (0x20): walking backwards costs
    // no speed.
    EXPECT_EQ(pws(p, pl::kVx), 486);
    EXPECT_GT(pws(p, pl::kXPixel), 100);
    EXPECT_EQ(pb(p, pl::kSubMode), 4);
    // Without PUSH2 the player turns.
    input(0, kInRight, kInRight);
    frame();
    EXPECT_EQ(pb(p, pl::kFacing), 0);
    input(0, kInLeft, kInLeft);
    frame();
    EXPECT_EQ(pb(p, pl::kFacing), 0x20);
    // UP alone keeps the facing.
    input(0, kInUp, kInUp);
    frame();
    EXPECT_EQ(pb(p, pl::kFacing), 0x20);
}

struct JumpCase {
    int c;
    uint8_t bits;
    int vy, ay, vx;
};
// Start velocity, the acceleration added each frame, and the sideways speed, which is the class's
// straight walking speed. Class 3 leaves the ground fastest but is also pulled down hardest.
const JumpCase kJumps[] = {
    {0, 0, 1024, -36, 0},       {0, kInRight, 1024, -36, 563}, {0, kInLeft, 1024, -36, -563},
    {1, kInRight, 1024, -34, 512}, {2, 0, 1152, -42, 0},     {2, kInLeft, 1152, -42, -512},
    {3, kInRight, 1280, -64, 486}, {4, kInLeft, 896, -28, -563},
    // LEFT with RIGHT (a peer's or a script's input) takes the RIGHT entry.
    {2, kInLeft | kInRight, 1152, -42, 512}, {4, kInLeft | kInRight, 896, -28, 563},
};

TEST_F(PlayerControl, AJumpTakesItsClassesVelocitiesAndLandsWithItsSounds) {
    for (const JumpCase& j : kJumps) {
        const uint32_t p = player(0, j.c);
        mode(p, 2, 0, 2, 0);
        set_pl(p, pl::kY, 0);
        sounds();
        input(0, kInPush2, 0);
        frame();  // the stand sees the press
        ASSERT_EQ(mode_of(p), (std::vector<int>{2, 8, 0, 0}));
        // The direction is given only now, one frame after the press, as the jump's set-up and not
        // the stand chooses the sideways speed. PUSH2 is already down here and need not be pressed
        // again.
        input(0, static_cast<uint8_t>(kInPush2 | j.bits), kInPush2);
        frame();  // the jump's set-up reads the direction
        EXPECT_EQ(pws(p, pl::kVy), j.vy) << "class " << j.c << " bits " << int{j.bits};
        EXPECT_EQ(pws(p, pl::kAy), j.ay) << "class " << j.c;
        EXPECT_EQ(pws(p, pl::kVx), j.vx) << "class " << j.c << " bits " << int{j.bits};
        EXPECT_EQ(mode_of(p), (std::vector<int>{2, 8, 2, 0}));
        input(0, 0, 0);
        int peak = 0;
        const int n = frames_until(
            [&] {
                // Sampled inside the condition because it is tested on every frame, so the highest
                // point is not missed. The limit of 400 frames ends the wait for a jump that never
                // lands.
                peak = std::max<int>(peak, pws(p, pl::kYPixel));
                return pb(p, pl::kSubMode) == 0;
            },
            400);
        ASSERT_GT(n, 0) << "class " << j.c;
        // In the walks' units the lowest jump here is class 3's: 1280 squared over twice 64 is
        // 12800, or 50 pixels, so 40 leaves room for rounding by frames.
        EXPECT_GT(peak, 40);
        EXPECT_EQ(plong(p, pl::kY), 0u);
        // 32 is the take-off and 33 the landing, each heard once and in this order.
        EXPECT_EQ(sounds(), (std::vector<int>{32, 33}));
    }
}

TEST_F(PlayerControl, PushOneWithPushTwoStartsNoJump) {
    for (uint8_t sub_mode : {0, 4}) {
        const uint32_t p = player(0, 2);
        mode(p, 2, sub_mode, 2, 0);
        input(0, kInPush1 | kInPush2 | kInRight, kInRight);
        frame();
        // (The same presses start the class's special attack.)
        EXPECT_FALSE(pb(p, pl::kMode) == 2 && pb(p, pl::kSubMode) == 8) << "from sub-mode " << int{sub_mode};
        EXPECT_EQ(pws(p, pl::kVy), 0);
    }
}

TEST_F(PlayerControl, AJumpCanStartAgainAsItLands) {
    const uint32_t p = player(0, 2);
    mode(p, 2, 8, 2, 4);
    set_pw(p, pl::kYPixel, 1);
    // 512 down is 2 pixels a frame, so from a height of 1 the player reaches the ground in the
    // next frame, the one with the new press.
    set_pw(p, pl::kVy, static_cast<uint16_t>(-512));
    input(0, kInPush2, 0);
    frame();
    // Phase 0 is the jump's set-up, so the landing passes straight to a new jump without a stand
    // between. The velocity is 0 for this one frame; the set-up writes class 2's 1152 in the next.
    EXPECT_EQ(mode_of(p), (std::vector<int>{2, 8, 0, 5}));
    EXPECT_EQ(pws(p, pl::kVy), 0);
    input(0, kInPush2, kInPush2);
    frame();
    EXPECT_EQ(pws(p, pl::kVy), 1152);
}

TEST_F(PlayerControl, StandingFallsWhenTheGroundGoesAndLeavesWhenTheStageIsCleared) {
    const uint32_t p = player(0, 2);
    mode(p, 2, 0, 2, 0);
    set_pw(p, pl::kYPixel, 12);
    frame();
    // The fall enters the jump at phase 2, past the set-up, so no upward velocity is given, and
    // its pull of -32 differs from class 2's jump value of -42.
    EXPECT_EQ(mode_of(p), (std::vector<int>{2, 8, 2, 4}));
    EXPECT_EQ(pws(p, pl::kAy), -32);
    const uint32_t q = player(1, 2);
    mode(q, 2, 0, 2, 0);
    a5_wb(kStageCleared, 1);
    frame();
    EXPECT_EQ(mode_of(q), (std::vector<int>{0, 12, 0, 0}));
}

TEST_F(PlayerControl, FrozenControlsOrARunningAttackStopAWalk) {
    const uint32_t p = player(0, 2);
    mode(p, 2, 4, 2, 0);
    // The top bit is the part of the freeze byte that takes the controls away; the walk then ends
    // although RIGHT is held.
    a5_wb(kFreezeByte, 0x80);
    hold(0, kInRight, 1);
    EXPECT_EQ(mode_of(p), (std::vector<int>{2, 0, 0, 0}));
    // Standing with frozen controls reads no input.
    hold(0, kInRight, 3);
    EXPECT_EQ(pb(p, pl::kSubMode), 0);
    a5_wb(kFreezeByte, 0);
    mode(p, 2, 4, 2, 0);
    // The freeze is off again here, so the attack still running, two steps with 5 ticks left, is
    // the only thing that can end the walk.
    set_pw(p, pl::kAttackSteps, 2);
    set_pb(p, pl::kAttackTicks, 5);
    input(0, kInRight, kInRight);
    frame();
    EXPECT_EQ(pb(p, pl::kSubMode), 0);
}

}  // namespace
}  // namespace tallowmere_test
