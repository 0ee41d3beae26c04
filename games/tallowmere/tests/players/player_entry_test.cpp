// The players' arrival at a stage: start places by stage and player, the
// walk-in at 2 pixels a frame for 96 frames, the appear-in-place wait on
// stage 4, the drop from above, the ready pose with the class's voice frame
// and its protection after a lost life.
#include <gtest/gtest.h>

#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/players/player_entry.h"
#include "games/tallowmere/tests/players/players_fixture.h"

namespace tallowmere_test {
namespace {

using PlayerEntry = PlayersTest;

struct StartCase {
    int stage, n;
    int16_t x, z;
};
// Where players walk in from the left, X is -32, -64 or -96 for players 0 to 2. Stages 4, 9 and 15
// start on the map instead, 16 apart: 480 and 544 for players 0 and 2. Z grows by 16 a player, but
// by 8 on stage 12, where players 0 and 2 get 120 and 136.
const StartCase kStarts[] = {
    {0, 0, -32, 72},  {1, 1, -64, 88},  {2, 2, -96, 104}, {3, 0, -32, 328}, {3, 2, -96, 360},
    {4, 0, 480, 80},  {4, 2, 544, 112}, {5, 1, -64, 80},  {6, 0, -32, 72},  {9, 0, 48, 104},
    {9, 2, 80, 136},  {10, 1, -64, 88}, {12, 0, -32, 120}, {12, 2, -96, 136}, {13, 1, -64, 112},
    {14, 2, -96, 104}, {15, 0, 48, 116}, {15, 2, 80, 148},
};

TEST_F(PlayerEntry, StartPlacesFollowTheStageAndThePlayer) {
    for (const StartCase& c : kStarts) {
        const uint32_t p = player(c.n);
        a5_wb(kStageNumber, static_cast<uint32_t>(c.stage));
        // A height with a fraction, so the check for 0 shows that the whole long is cleared and
        // not just its pixel word.
        set_pl(p, pl::kY, 0x123456);
        M68kRegs.A0 = p;
        player_start_place();
        EXPECT_EQ(pws(p, pl::kXPixel), c.x) << "stage " << c.stage << " player " << c.n;
        EXPECT_EQ(pws(p, pl::kZPixel), c.z) << "stage " << c.stage << " player " << c.n;
        EXPECT_EQ(plong(p, pl::kY), 0u);
    }
}

TEST_F(PlayerEntry, WalkInMovesTwoPixelsAFrameForNinetySixFramesThenPoses) {
    for (int stage : {0, 3, 13}) {
        a5_wb(kStageNumber, static_cast<uint32_t>(stage));
        const uint32_t p = player(1, 2);
        mode(p, 0, 0);
        frame();  // the set-up
        const int16_t x0 = pws(p, pl::kXPixel);
        // Player 1 starts at -64 on all three stages, so the stage 1 entry serves for each.
        EXPECT_EQ(x0, kStarts[1].x);
        EXPECT_EQ(pws(p, pl::kVx), 512);
        EXPECT_EQ(pb(p, pl::kFacing), 0);
        // The set-up frame does not move the player. These 95 frames give 190 pixels with the walk
        // still on; the next makes it 192, from -64 to 128, and ends it.
        frames(95);
        EXPECT_EQ(mode_of(p), (std::vector<int>{0, 0, 2, 0})) << "stage " << stage;
        EXPECT_EQ(pws(p, pl::kXPixel), x0 + 190);
        frame();
        EXPECT_EQ(mode_of(p), (std::vector<int>{0, 4, 2, 2})) << "stage " << stage;
        EXPECT_EQ(pws(p, pl::kXPixel), x0 + 192);
        EXPECT_EQ(pws(p, pl::kVx), 0);
        EXPECT_EQ(pb(p, obj::shadow), 4);
        EXPECT_EQ(pb(p, pl::kVoicePending), 1);
        EXPECT_EQ(attacks_of_type(28, 1), 1);  // the body hit area of the entry
        routine_log_keep(true);
        // Empties the attack log, or the next stage would count this stage's hit area too.
        attacks_clear();
    }
}

TEST_F(PlayerEntry, OnStageFourThePlayersAppearInPlaceAndWaitWhileHidden) {
    a5_wb(kStageNumber, 4);
    const uint32_t p = player(0);
    mode(p, 0, 0);
    a5_wb(kPlayersHidden, 1);
    // Far fewer frames would do if the player were shown: the wait depends on the hidden flag and
    // not on a time, and one frame after it clears the pose begins.
    frames(30);
    EXPECT_EQ(mode_of(p), (std::vector<int>{0, 0, 2, 0}));
    EXPECT_EQ(pws(p, pl::kXPixel), 480);
    EXPECT_EQ(pws(p, pl::kZPixel), 80);
    a5_wb(kPlayersHidden, 0);
    frame();
    EXPECT_EQ(mode_of(p), (std::vector<int>{0, 4, 2, 2}));
    EXPECT_EQ(pws(p, pl::kXPixel), 480);
}

TEST_F(PlayerEntry, TheDropFallsFromAboveTheCameraAndLandsWithItsSound) {
    struct Case {
        int stage;
        int16_t vx;
    };
    for (const Case c : {Case{5, 768}, Case{9, 0}, Case{15, 0}}) {
        a5_wb(kStageNumber, static_cast<uint32_t>(c.stage));
        a5_ww(kCameraY, 40);
        const uint32_t p = player(0);
        mode(p, 0, 0);
        frame();
        const int16_t z = pws(p, pl::kZPixel);
        // The start height makes up for Z, so each player begins at the same line above the view:
        // on stage 9 Z is 104, giving 40 + 256 - 104 = 192.
        EXPECT_EQ(pws(p, pl::kYPixel), 40 + 256 - z) << "stage " << c.stage;
        // Stage 5 starts left of the map's edge, so the drop also moves right at 3 pixels a frame;
        // stages 9 and 15 start on the map and fall straight down.
        EXPECT_EQ(pws(p, pl::kVx), c.vx);
        EXPECT_EQ(pws(p, pl::kAy), -16);
        sounds();
        const int n = frames_until([&] { return pb(p, pl::kSubMode) == 4; }, 400);
        ASSERT_GT(n, 0) << "stage " << c.stage;
        EXPECT_EQ(plong(p, pl::kY), 0u);
        EXPECT_EQ(pws(p, pl::kVx), 0);
        EXPECT_EQ(pws(p, pl::kVy), 0);
        // The drop ends in the same state as the walk-in, sub-state 2, so it gives no protection
        // either.
        EXPECT_EQ(mode_of(p), (std::vector<int>{0, 4, 2, 2}));
        EXPECT_EQ(sounds(), std::vector<int>{33});
    }
}

TEST_F(PlayerEntry, TheVoiceComesAtTheClassesFrameOfTheReadyPose) {
    // By class: only class 1 speaks at frame 23, the others at 20.
    const int kVoice[5] = {20, 23, 20, 20, 20};
    for (int c = 0; c < 5; ++c) {
        for (int n : {0, 2}) {
            const uint32_t p = player(n, c);
            mode(p, 0, 4, 2, 2);
            M68kRegs.A0 = p;
            player_ready_pose();
            sounds();
            bool heard = false;
            for (int i = 0; i < 200 && pb(p, pl::kMode) == 0; ++i) {
                frame();
                const std::vector<int> s = sounds();
                // Most frames make no sound. The flag set below is needed because a pose that
                // stays silent would otherwise pass without one check.
                if (s.empty()) continue;
                EXPECT_EQ(s, std::vector<int>{123 + n}) << "class " << c;
                EXPECT_EQ(pw(p, pl::kFrameNumber), kVoice[c]) << "class " << c;
                EXPECT_EQ(pb(p, pl::kVoicePending), 0);
                heard = true;
            }
            EXPECT_TRUE(heard) << "class " << c << " player " << n;
            // Takes the player out, so the next case's frames do not run it and add its sounds to
            // the log.
            set_pb(p, pl::kActive, 0);
        }
    }
}

TEST_F(PlayerEntry, TheReadyPoseProtectsOnlyAfterALostLife) {
    struct Case {
        uint8_t sub_state;
        uint8_t protection;
    };
    // Sub-state 2 is what an arrival leaves, and it ends with no protection; sub-state 0, the
    // return after a lost life, gives 180.
    for (const Case c : {Case{2, 0}, Case{0, 180}}) {
        const uint32_t p = player(0);
        mode(p, 0, 4, 2, c.sub_state);
        // Neither expected value is 7, so both outcomes must have been written by the pose.
        set_pb(p, pl::kProtect, 7);
        M68kRegs.A0 = p;
        player_ready_pose();
        ASSERT_GT(frames_until([&] { return pb(p, pl::kMode) == 2; }, 200), 0);
        EXPECT_EQ(mode_of(p), (std::vector<int>{2, 0, 0, 0}));
        EXPECT_EQ(pb(p, pl::kProtect), c.protection) << "sub-state " << int{c.sub_state};
    }
}

TEST_F(PlayerEntry, AHiddenReadyPlayerIsPutAsideUntilShownAndPlacedNearTheCamera) {
    const uint32_t p = player(0);
    mode(p, 0, 4, 2, 0);
    set_pw(p, pl::kXPixel, 300);
    a5_wb(kPlayersHidden, 1);
    frames(3);
    EXPECT_EQ(pb(p, pl::kVisible), 0);
    EXPECT_EQ(pb(p, pl::kState), 0);
    // The old place, X 300, is given up while hidden, so the player cannot simply reappear there
    // and needs a new spot.
    EXPECT_EQ(plong(p, pl::kX), 0u);
    a5_wb(kPlayersHidden, 0);
    a5_ww(kCameraX, 1000);
    a5_ww(kCameraY, 20);
    frame();
    EXPECT_EQ(pb(p, pl::kVisible), 1);
    EXPECT_EQ(pb(p, pl::kState), 2);
    // The free spot's search: on an empty map its first cell, 128 right of
    // and 64 below the camera.
    EXPECT_EQ(pws(p, pl::kXPixel), 1128);
    // 20 + 64 = 84, as X above is 1000 + 128. Both follow the camera as it stands in the frame the
    // player is shown.
    EXPECT_EQ(pws(p, pl::kZPixel), 84);
    EXPECT_EQ(pb(p, pl::kVoicePending), 1);
}

}  // namespace
}  // namespace tallowmere_test
