// The playfield camera: following the players, the stage's limit, the
// vertical shake, stage 4's slide into its bobbing mode.
#include <gtest/gtest.h>

#include <vector>

#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/services/object_services.h"
#include "games/tallowmere/tests/camera/camera_fixture.h"

namespace tallowmere {
namespace {

using PlayfieldCamera = CameraTest;

// The move is the leading player's screen X less 208, held between 0 and 3, and never more than
// the rearmost player's screen X less 32. So {300, 33} is cut to 33 - 32 = 1, and {300, 32} holds
// the camera still. The leader need not be player 1.
TEST_F(PlayfieldCamera, TheCameraFollowsTheLeadingPlayerAndKeepsTheLastOneInView) {
    struct FollowCase {
        std::vector<int> screen_x;  // the active players' screen X
        int moved;
    } cases[] = {
        {{209}, 1},     {{300}, 3},     {{208}, 0},          {{210}, 2},          {{10}, 0},
        {{300, 33}, 1}, {{300, 32}, 0}, {{33, 300, 250}, 1}, {{250, 36, 300}, 3}, {{}, 0},
    };
    for (const FollowCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.screen_x));
        clear_records();
        stage(0);
        // State 2 makes camera_run() follow at once instead of setting the record up. This must
        // come before player_at(), which adds the screen X to the camera's current X.
        camera_running(100, 0, 2);
        for (size_t n = 0; n < c.screen_x.size(); ++n) player_at(static_cast<int>(n), c.screen_x[n]);
        camera_run();
        EXPECT_EQ(camera_x(), 100 + c.moved);
        EXPECT_EQ(a5_b(kCameraMode), 2);
    }
}

// From 1600 the camera takes 21 full moves of 3 to 1663; the 22nd would reach 1666 and is cut to
// 1664. The remaining frames check that it neither passes the limit nor springs back.
TEST_F(PlayfieldCamera, StageZeroStopsAt1664) {
    stage(0);
    camera_running(1600, 0, 2);
    int last = camera_x();
    for (int frame = 0; frame < 60; ++frame) {
        // Placed afresh each frame, because the record holds a stage position: left alone, its
        // screen X would shrink as the camera advances.
        player_at(0, 300);
        camera_run();
        EXPECT_GE(camera_x(), last);
        EXPECT_LE(camera_x(), 1664);
        last = camera_x();
    }
    EXPECT_EQ(camera_x(), 1664);
}

TEST_F(PlayfieldCamera, AVerticalShakeHoldsTheModeAndStreamingThenRestoresY) {
    for (bool locked : {false, true}) {
        SCOPED_TRACE(locked);
        clear_records();
        stage(0);
        camera_running(100, 40, 2);
        a5_ww(kRandom16, 0x1234);
        a5_ww(kRandom18, 0x0001);
        a5_wb(kStageEndSignal, locked ? 1 : 0);
        // D0 is the length in frames and D1 the mask of the swing. The call also keeps the
        // camera's Y at +20, the centre of the shake and the value restored at its end.
        M68kRegs.D0 = 10;
        M68kRegs.D1 = 3;
        countdown_set_min();
        ASSERT_EQ(a5_rw(kCamera1 + 20), 40);
        std::vector<uint8_t> map(image_ptr(kImageScroll2Map), image_ptr(kImageScroll2Map) + kTileMapBytes);
        const int frames = locked ? 1 : 10;  // the lock byte ends it at once
        for (int frame = 1; frame <= frames; ++frame) {
            // A player at 300 would draw the camera on by 3, so an X still at 100 shows that
            // following is suspended and not merely idle.
            player_at(0, 300);
            camera_run();
            EXPECT_EQ(camera_x(), 100) << frame;
            EXPECT_LE(std::abs(camera_y() - 40), 3) << frame;
        }
        EXPECT_TRUE(std::equal(map.begin(), map.end(), image_ptr(kImageScroll2Map)));
        EXPECT_EQ(camera_y(), 40);
        EXPECT_EQ(a5_rw(kCamera1 + 20), 0);
        EXPECT_EQ(a5_rw(kCountdown), 0);
        // The words were drawn once a frame but the last (+31205, +7483).
        EXPECT_EQ(a5_rw(kRandom16), static_cast<uint16_t>(0x1234 + (frames - 1) * 31205));
        // Both words wrap at 16 bits: nine draws take this one from 1 to 67348, kept as 1812. With
        // the lock there is no draw, and both keep their starting values.
        EXPECT_EQ(a5_rw(kRandom18), static_cast<uint16_t>(0x0001 + (frames - 1) * 7483));
        player_at(0, 300);
        camera_run();
        EXPECT_EQ(camera_x(), 103);
    }
}

// The offset is the first word ANDed with the mask, negated when bit 0 of the second word is set:
// 0x00F5 with 0x0F gives 5, so a second word of 2 yields +5 and 3 yields -5.
TEST_F(PlayfieldCamera, TheShakeSwingsWithinItsMaskBySignOfTheSecondWord) {
    struct SwingCase {
        uint16_t r1, r2, mask;
        int offset;
    } cases[] = {{0x0007, 0, 3, 3}, {0x0007, 1, 3, -3}, {0x00F5, 2, 0x0F, 5}, {0x00F5, 3, 0x0F, -5}, {0xFFFF, 0, 0, 0}};
    for (const SwingCase& c : cases) {
        clear_records();
        camera_running(0, 50, 2);
        a5_ww(kCamera1 + 20, 50);
        // More than 1, because the frame that ends the countdown restores Y instead of swinging.
        a5_ww(kCountdown, 5);
        a5_ww(0x92E0, c.mask);
        a5_ww(kRandom16, c.r1);
        a5_ww(kRandom18, c.r2);
        camera_run();
        // The words count as they stood before this frame's step: 7 + 31205 is 0x79EC, whose low
        // two bits are 0, which would give the first case no offset.
        EXPECT_EQ(camera_y(), 50 + c.offset) << c.r1 << " " << c.r2;
        EXPECT_EQ(a5_rw(kCountdown), 4);
    }
}

TEST_F(PlayfieldCamera, StageFourSlidesLeftWhileBobbingAndBobsOnFrom320) {
    stage(4);
    camera_setup();
    EXPECT_EQ(camera_x(), 384);
    EXPECT_EQ(a5_rl(kCamera1 + 12), static_cast<uint32_t>(-0x88000));  // -8.5
    EXPECT_EQ(a5_b(kCameraMode), 7);
    // Set by hand, so that the 0 found after the slide must come from the change to mode 8.
    a5_wb(kPlayersHidden, 1);
    // 0.5 a frame: 320.5 after 127 frames, whose X word 320 changes the mode.
    for (int frame = 1; frame <= 126; ++frame) {
        camera_run();
        // The whole 16.16 value is compared, so a lost half pixel would show. Frame 126 gives
        // exactly 321, the last position still in mode 7.
        ASSERT_EQ(a5_rl(kCamera1 + 8), (384u << 16) - 0x8000u * frame) << frame;
        ASSERT_EQ(a5_b(kCameraMode), 7) << frame;
    }
    camera_run();
    EXPECT_EQ(camera_x(), 320);
    EXPECT_EQ(a5_b(kCameraMode), 8);
    EXPECT_EQ(a5_b(kPlayersHidden), 0);
    // Bobbing about 0: Y swings both ways and stays near it.
    bool above = false, below = false;
    for (int frame = 0; frame < 400; ++frame) {
        camera_run();
        above |= camera_y() > 0;
        below |= camera_y() < 0;
        EXPECT_LE(std::abs(camera_y()), 10);
        EXPECT_EQ(camera_x(), 320);
        EXPECT_EQ(a5_b(kCameraMode), 8);
    }
    EXPECT_TRUE(above && below);
}

TEST_F(PlayfieldCamera, TheSetUpTakesEachStagesStartPosition) {
    struct StartCase {
        int stage;
        int x, y;
        uint8_t mode;  // after the set-up
    } cases[] = {{0, 0, 0, 0},  {2, 0, 0, 0},   {3, 0, 256, 0}, {4, 384, -9, 7},
                 {13, 0, 0, 0}, {14, 16, 0, 0}, {15, 0, 0, 0}};
    for (const StartCase& c : cases) {
        clear_records();
        stage(c.stage);
        // Mode and countdown get stale values after clear_records(), which leaves the record in
        // state 0, so the set-up itself has to replace them.
        a5_wb(kCameraMode, 9);
        a5_ww(kCountdown, 4);
        camera_run();
        EXPECT_EQ(a5_b(kCamera1), 2) << c.stage;
        EXPECT_EQ(camera_x(), c.x) << c.stage;
        // Stage 4's -8.5 reads as -9 here, because the pixel word is the high half of the 16.16
        // value and so rounds down.
        EXPECT_EQ(camera_y(), c.y) << c.stage;
        EXPECT_EQ(a5_b(kCameraMode), c.mode) << c.stage;
        EXPECT_EQ(a5_rw(kCountdown), 0) << c.stage;
        EXPECT_EQ(a5_rw_s(kCamera1 + stream::kStreamedX), c.x) << c.stage;
        EXPECT_EQ(a5_rw_s(kCamera1 + stream::kStreamedY), c.y) << c.stage;  // 352 below, then 22 rows up
    }
}

// The stage limit routines, each at a position the table names.
TEST_F(PlayfieldCamera, EachStagesLimitRoutineClampsAndChoosesTheMode) {
    // A limit can depend on more than the stage. Stage 5 cuts X 1000 to 928 at Y 0 but leaves it
    // at Y 200, and stage 12 cuts 1200 to 1152 yet lets 1280 stand. Stage 4 also has a lower
    // bound, 64.
    struct LimitCase {
        int stage, x, y;
        int x_after;
        uint8_t mode;
        int background_mode;  // -1: left alone
    } cases[] = {
        {0, 1700, 0, 1664, 2, -1},  {1, 900, 0, 896, 2, -1},     {2, 300, 0, 300, 2, -1},
        {2, 800, 0, 800, 6, -1},    {2, 1350, 0, 1350, 2, -1},   {2, 1392, 0, 1392, 2, 11},
        {3, 100, 0, 100, 2, -1},    {3, 500, 0, 500, 10, -1},    {3, 2000, 0, 1920, 2, -1},
        {4, 10, 0, 64, 8, -1},      {4, 700, 0, 688, 8, -1},     {5, 1000, 0, 928, 2, -1},
        {5, 3200, 0, 3176, 2, -1},  {5, 1000, 200, 1000, 6, -1}, {5, 2400, 200, 2400, 2, 10},
        {7, 2000, 0, 1920, 2, -1},  {7, 1535, 0, 1535, 2, -1},   {7, 1536, 0, 1536, 3, -1},
        {7, 1919, 0, 1919, 3, -1},  {8, 2700, 0, 2688, 2, -1},   {10, 1500, 0, 1408, 2, -1},
        {11, 1200, 0, 1152, 2, -1}, {12, 1200, 0, 1152, 2, -1},  {12, 1280, 0, 1280, 1, -1},
        {14, 1600, 0, 1536, 2, -1}, {15, 2400, 0, 2304, 2, -1},  {9, 1665, 0, 1664, 2, -1},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << " x " << c.x << " y " << c.y);
        clear_records();
        stage(c.stage);
        // No player is placed, so a change of X comes from the limit routine alone.
        camera_running(c.x, c.y, 0);
        a5_wb(kBackgroundMode, 0x77);
        camera_run();
        EXPECT_EQ(camera_x(), c.x_after);
        EXPECT_EQ(a5_b(kCameraMode), c.mode);
        EXPECT_EQ(a5_b(kBackgroundMode), c.background_mode < 0 ? 0x77 : c.background_mode);
    }
}

// The diagonal modes climb or descend by a share of the frame's move.
TEST_F(PlayfieldCamera, DiagonalModesMoveYByAShareOfXsMove) {
    // For 3 pixels of X, modes 3 and 9 move Y by half (1.5), mode 4 by all 3, and modes 6 and 10
    // by an eighth (0.375, or 0x6000); 9 and 10 subtract it.
    struct DiagonalCase {
        uint8_t mode;
        int64_t dy;  // 16.16, for a move of 3 pixels
    } cases[] = {{3, 0x18000}, {4, 0x30000}, {6, 0x6000}, {9, -0x18000}, {10, -0x6000}};
    for (const DiagonalCase& c : cases) {
        clear_records();
        stage(7);  // its limit leaves the mode: max 1920, mode 2 after the frame
        camera_running(100, 20, c.mode);
        player_at(0, 300);
        camera_run();
        EXPECT_EQ(camera_x(), 103) << int{c.mode};
        // Compared as a long because the shares leave a fraction: mode 6 ends at 20.375, which
        // camera_y() would read as a plain 20.
        EXPECT_EQ(static_cast<int32_t>(a5_rl(kCamera1 + 12)), (20 << 16) + c.dy) << int{c.mode};
    }
}

}  // namespace
}  // namespace tallowmere
