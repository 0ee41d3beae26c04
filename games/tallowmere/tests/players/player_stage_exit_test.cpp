// The walks out of a cleared stage: the kind by stage, the run of stages 2
// and 7 to the edge, stage 4's two jumps, stage 13's wait for the camera,
// the last stage's walk to each player's exit point and the end it signals
// once every player is done.
#include <gtest/gtest.h>

#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/players/player_stage_exit.h"
#include "games/tallowmere/tests/players/players_fixture.h"

namespace tallowmere_test {
namespace {

using PlayerStageExit = PlayersTest;

// The frame starts in mode 0, sub-mode 12 and state 0, where the kind is chosen. A stage without a
// walk puts the player straight back to standing play, {2, 0, 0, 0}, and clears both flags. A
// stage with a walk writes its kind into the state byte and keeps the cleared flag up for the walk
// to use.
TEST_F(PlayerStageExit, TheExitWalkFollowsTheStage) {
    // Indexed by stage number. The values are state bytes, so stage 13 must lead to state 8 and
    // stage 15 to state 10; 0 stands for no walk.
    const int kKind[16] = {0, 0, 4, 0, 6, 0, 0, 4, 0, 0, 0, 0, 0, 8, 0, 10};
    for (int stage = 0; stage < 16; ++stage) {
        a5_wb(kStageNumber, static_cast<uint32_t>(stage));
        // Both flags are raised again on each pass, because a stage without a walk has just
        // cleared them.
        a5_wb(kStageCleared, 1);
        a5_wb(kPlayersHidden, 1);
        const uint32_t p = player(0);
        mode(p, 0, 12);
        // A speed left over from play, so that the zero checked below shows the choice of a walk
        // stopping the player.
        set_pw(p, pl::kVx, 300);
        frame();
        if (kKind[stage] == 0) {
            EXPECT_EQ(mode_of(p), (std::vector<int>{2, 0, 0, 0})) << "stage " << stage;
            EXPECT_EQ(a5_b(kStageCleared), 0);
            EXPECT_EQ(a5_b(kPlayersHidden), 0);
        } else {
            EXPECT_EQ(mode_of(p), (std::vector<int>{0, 12, kKind[stage], 0})) << "stage " << stage;
            EXPECT_EQ(pws(p, pl::kVx), 0);
            EXPECT_EQ(a5_b(kStageCleared), 1);
        }
    }
}

// Speeds count 256 to the pixel, so 1024 is 4 pixels a frame and the 248 pixels from 400 to 648
// take 62 frames. The edge lies 448 past the camera's x of 200. State 2 follows the run, and the
// checks on the end signal come one frame later.
TEST_F(PlayerStageExit, StagesTwoAndSevenRunToTheEdgeAndLetTheStageEnd) {
    for (int stage : {2, 7}) {
        a5_wb(kStageNumber, static_cast<uint32_t>(stage));
        a5_ww(kCameraX, 200);
        // The pass for stage 2 leaves the signal at 1, which would hide a missing signal on stage
        // 7.
        a5_wb(kStageEndSignal, 0);
        a5_wb(kStageCleared, 1);
        const uint32_t p = player(0);
        mode(p, 0, 12);
        set_pw(p, pl::kXPixel, 400);
        frames(2);
        EXPECT_EQ(pws(p, pl::kVx), 1024);
        // 4 pixels a frame from 400 to the edge at 648.
        const int n = frames_until([&] { return pb(p, pl::kState) == 2; }, 200);
        EXPECT_EQ(n, 62) << "stage " << stage;
        frame();
        EXPECT_EQ(pws(p, pl::kXPixel), 648);
        EXPECT_EQ(a5_b(kStageEndSignal), 1);
        EXPECT_EQ(a5_b(kStageCleared), 0);
        EXPECT_EQ(pb(p, obj::shadow), 4);
    }
}

// The player starts at depth 40, short of the band, so sub-state 2 first moves it in depth before
// the jumps. The edge is again the camera's x plus 448, here 600 + 448 = 1048.
TEST_F(PlayerStageExit, StageFourWalksIntoTheBandJumpsTwiceAndFallsOn) {
    a5_wb(kStageNumber, 4);
    a5_ww(kCameraX, 600);  // the edge at 1048
    a5_ww(kCameraY, 0);
    const uint32_t p = player(0);
    mode(p, 0, 12);
    set_pw(p, pl::kXPixel, 620);
    set_pw(p, pl::kZPixel, 40);
    frames(3);
    EXPECT_EQ(pb(p, pl::kSubState), 2);
    EXPECT_EQ(pws(p, pl::kVz), 512);  // below the band 72-88
    // Empties the ring, so that the later call returns just the codes queued during the jumps.
    sounds();
    bool second_jump_fast = false;
    const int n = frames_until(
        [&] {
            // The fast speed holds for part of the walk only, so each frame is looked at and the
            // finding is kept. Sub-state 8 with a count of 1 is taken as the second jump.
            if (pb(p, pl::kSubState) == 8 && pb(p, pl::kMashCount) == 1) second_jump_fast |= pws(p, pl::kVx) == 1024;
            return pb(p, pl::kState) == 2;
        },
        600);
    ASSERT_GT(n, 0);
    EXPECT_TRUE(second_jump_fast);
    EXPECT_EQ(sounds(), std::vector<int>{33});  // the first jump lands, the second falls on
    EXPECT_GE(pws(p, pl::kZPixel), 72);
    EXPECT_LE(pws(p, pl::kZPixel), 88);
}

// The walk goes at 640, or 2.5 pixels a frame, so the 72 pixels from 1800 to the mark at 1872 take
// about 29 frames. Sub-state 4 is the wait, which ends when the camera reaches 1664.
TEST_F(PlayerStageExit, OnStageThirteenAPlayerWaitsAtItsMarkForTheCamera) {
    a5_wb(kStageNumber, 13);
    a5_wb(kStageCleared, 1);
    a5_ww(kCameraX, 1500);
    const uint32_t p = player(0);
    mode(p, 0, 12);
    set_pw(p, pl::kXPixel, 1800);
    frames(2);
    EXPECT_EQ(pws(p, pl::kVx), 640);
    ASSERT_GT(frames_until([&] { return pb(p, pl::kSubState) == 4; }, 100), 0);
    const int16_t x = pws(p, pl::kXPixel);
    EXPECT_GE(x, 1872);
    // With the camera still at 1500 the player must neither drift nor return to play, however long
    // it waits.
    frames(20);
    EXPECT_EQ(pws(p, pl::kXPixel), x);
    EXPECT_EQ(pb(p, pl::kMode), 0);
    a5_ww(kCameraX, 1664);
    frame();
    EXPECT_EQ(mode_of(p), (std::vector<int>{2, 0, 0, 0}));
    EXPECT_EQ(a5_b(kStageCleared), 0);
    // A player short of the mark stands as soon as the camera is there.
    const uint32_t q = player(1);
    // Puts the second player directly into the walk, state 8 and sub-state 2, without the frame
    // that chooses the kind.
    mode(q, 0, 12, 8, 2);
    set_pw(q, pl::kXPixel, 1700);
    frame();
    EXPECT_EQ(mode_of(q), (std::vector<int>{2, 0, 0, 0}));
}

// Player 0's point is x 2176, depth 80, and arriving within 8 of it on both axes is enough.
// Sub-state 4 is the arrival and sub-state 6 the pose with its timer at 255. The end needs every
// active player done, so the other player holds it back until its own record is past the pose.
TEST_F(PlayerStageExit, TheLastStageEndsWhenEveryPlayerHasPosedAtItsPoint) {
    a5_wb(kStageNumber, 15);
    a5_wb(kBackgroundMode, 2);
    a5_wb(kCameraMode, 1);
    const uint32_t p = player(0);
    const uint32_t q = player(2);
    mode(p, 0, 12);
    mode(q, 2, 0, 2, 0);  // still playing: not done
    set_pw(p, pl::kXPixel, 2140);
    set_pw(p, pl::kZPixel, 60);
    sounds();
    ASSERT_GT(frames_until([&] { return pb(p, pl::kSubState) == 4; }, 600), 0);
    EXPECT_LE(std::abs(pws(p, pl::kXPixel) - 2176), 8);
    EXPECT_LE(std::abs(pws(p, pl::kZPixel) - 80), 8);
    EXPECT_EQ(sounds(), std::vector<int>{123});
    EXPECT_EQ(pb(p, pl::kFacing), 0);
    ASSERT_GT(frames_until([&] { return pb(p, pl::kSubState) == 6; }, 600), 0);
    EXPECT_EQ(pb(p, pl::kTimer), 255);
    // Longer than the 255 the timer starts from, so the unfinished player is what still holds the
    // end back.
    frames(300);
    EXPECT_EQ(a5_b(kStageEndSignal), 0);
    EXPECT_EQ(a5_b(kBackgroundMode), 2);
    mode(q, 0, 12, 10, 8);
    frame();
    EXPECT_EQ(a5_b(kStageEndSignal), 1);
    EXPECT_EQ(a5_b(kCameraMode), 0);
    EXPECT_EQ(a5_b(kBackgroundMode), 6);
}

// D0 is 0 for done and 1 for not done. In sub-mode 12, state 10, a sub-state of 7 or 8 is done
// even with 9 on the timer, while sub-state 6 is done at timer 0 and not at 1. Another state,
// sub-mode or mode is not done while the record is active.
TEST_F(PlayerStageExit, AnExitIsDoneWhenInactiveOrPastItsPose) {
    struct Case {
        uint8_t active, m, s, st, sst, timer;
        int32_t d0;
    };
    const Case kCases[] = {
        {0, 2, 0, 0, 0, 0, 0},    {1, 0, 12, 10, 8, 9, 0}, {1, 0, 12, 10, 7, 9, 0}, {1, 0, 12, 10, 6, 0, 0},
        {1, 0, 12, 10, 6, 1, 1},  {1, 0, 12, 10, 4, 0, 1}, {1, 0, 12, 2, 8, 0, 1},  {1, 2, 0, 0, 0, 0, 1},
        {1, 0, 8, 10, 8, 0, 1},
    };
    for (const Case& c : kCases) {
        const uint32_t r = record_address(1);
        set_pb(r, pl::kActive, c.active);
        mode(r, c.m, c.s, c.st, c.sst);
        set_pb(r, pl::kTimer, c.timer);
        M68kRegs.A1 = r;
        player_exit_done();
        EXPECT_EQ(M68kRegs.D0, c.d0) << int{c.active} << " (" << int{c.m} << ", " << int{c.s} << ", " << int{c.st}
                                     << ", " << int{c.sst} << ") timer " << int{c.timer};
        // The result register has to agree with D0, so that a zero test straight after the call
        // gives the same answer.
        EXPECT_EQ(M68kRegs.result != 0, c.d0 != 0);
    }
}

}  // namespace
}  // namespace tallowmere_test
