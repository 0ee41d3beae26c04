// The background layer: following the camera at a share of its move, stage
// 4's slide and its landing shake, the drifts that jump back, the descent
// that lands at 32, the stages' routines and start positions.
#include <gtest/gtest.h>

#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/sound/sound_rings.h"
#include "games/tallowmere/tests/camera/camera_fixture.h"

namespace tallowmere {
namespace {

using BackgroundLayer = CameraTest;

int32_t layer_x_long() { return static_cast<int32_t>(a5_rl(kCamera2 + 8)); }
int32_t camera_x_long() { return static_cast<int32_t>(a5_rl(kCamera1 + 8)); }
void layer_running(int32_t x, int32_t y, uint8_t mode) {
    a5_wb(kCamera2, 2);
    a5_wl(kCamera2 + 8, static_cast<uint32_t>(x));
    a5_wl(kCamera2 + 12, static_cast<uint32_t>(y));
    a5_wb(kBackgroundMode, mode);
    a5_ww(kCamera2 + stream::kStreamedX, a5_rw(kCamera2 + 10));
    a5_ww(kCamera2 + stream::kStreamedY, a5_rw(kCamera2 + 14));
}

// A play frame's camera work: both records from their set-up, camera 1
// following a player kept 300 pixels into the screen.
TEST_F(BackgroundLayer, OnStageZeroTheLayerMovesHalfAsFarAsTheCamera) {
    stage(0);
    cameras_update();  // both set up
    ASSERT_EQ(a5_b(kCamera1), 2);
    ASSERT_EQ(a5_b(kCamera2), 2);
    player_at(0, 300);
    cameras_update();  // mode 0: the stage routines choose mode 2
    const int32_t camera_start = camera_x_long(), layer_start = layer_x_long();
    for (int frame = 1; frame <= 40; ++frame) {
        player_at(0, 300);
        const int32_t camera_before = camera_x_long(), layer_before = layer_x_long();
        cameras_update();
        EXPECT_EQ(camera_x_long() - camera_before, 3 << 16) << frame;
        EXPECT_EQ(layer_x_long() - layer_before, 0x18000) << frame;  // 1.5
    }
    EXPECT_EQ(layer_x_long() - layer_start, (camera_x_long() - camera_start) / 2);
    EXPECT_EQ(a5_b(kBackgroundMode), 2);
}

TEST_F(BackgroundLayer, StageFourSlidesUntilItsLandingThenShakesTheCamera) {
    stage(4);
    sound_ring_reset();
    a5_wb(kPlayByte, 1);
    // The camera stands at 384 (no move this frame): 352 - 192 + X below 1824
    // slides on until X reaches 1664.
    a5_wl(kCamera1 + 8, 384u << 16);
    a5_wl(kCamera1 + 88, 384u << 16);
    layer_running(1663 << 16, 0, 4);
    backlayer_run();
    EXPECT_EQ(layer_x_long(), (1663 << 16) + 0xE000);
    backlayer_run();
    EXPECT_EQ(layer_x_long(), (1663 << 16) + 2 * 0xE000);
    EXPECT_EQ(a5_b(kBackgroundMode), 4);
    EXPECT_EQ(a5_rw(0x8FEC), 0xFFFF);  // no sound yet
    backlayer_run();                   // X word 1664: the landing
    EXPECT_EQ(layer_x_long(), (1663 << 16) + 2 * 0xE000);
    EXPECT_EQ(a5_b(kBackgroundMode), 5);
    EXPECT_EQ(a5_rw(0x8FEC), 105);
    EXPECT_EQ(a5_b(kCamera1 + 51), 22);
    EXPECT_EQ(a5_rw(kCamera1 + 20), 384);
    // A camera move the same frame is followed at half.
    layer_running(1000 << 16, 0, 4);
    a5_wl(kCamera1 + 8, 386u << 16);
    backlayer_run();
    EXPECT_EQ(layer_x_long(), (1000 << 16) + 0xE000 + 0x10000);
}

TEST_F(BackgroundLayer, TheDriftsJumpBackKeepingTheFraction) {
    struct DriftCase {
        uint8_t mode;
        int32_t x;      // 16.16 before the frame
        int32_t after;  // 16.16 after it
        int streamed;   // streamed X after it
    } cases[] = {
        {10, 1793 << 16, (1280 << 16) + 0x4000, 1280}, {10, (1792 << 16) - 0x4000, 1792 << 16, 1791},
        {10, 1792 << 16, (1792 << 16) + 0x4000, 1792}, {11, 768 << 16, (768 << 16) + 0x4000, 768},
        {11, 769 << 16, (512 << 16) + 0x4000, 512},
    };
    for (const DriftCase& c : cases) {
        clear_records();
        stage(11);
        layer_running(c.x, 0, c.mode);
        backlayer_run();
        EXPECT_EQ(layer_x_long(), c.after) << int{c.mode} << " " << c.x;
        EXPECT_EQ(a5_rw_s(kCamera2 + stream::kStreamedX), c.streamed) << int{c.mode} << " " << c.x;
    }
}

TEST_F(BackgroundLayer, TheDescentLandsAtThirtyTwoAndShakesTheScreen) {
    // The fastest passes below 0 in one frame (100 - 117): it lands all the same.
    for (int16_t vy : {-256, -5000, -30000}) {
        SCOPED_TRACE(vy);
        clear_records();
        stage(11);
        layer_running(0, 100 << 16, 9);
        a5_ww(kCamera2 + 24, vy);
        a5_ww(kCamera2 + 26, 0);
        a5_wb(kCameraMode, 2);
        a5_ww(kCamera1 + 14, 7);
        int frames = 0;
        while (a5_b(kBackgroundMode) == 9 && frames < 1000) {
            backlayer_run();
            ++frames;
            EXPECT_GE(a5_rw_s(kCamera2 + 14), 32);
        }
        EXPECT_EQ(frames, vy == -256 ? 68 : vy == -5000 ? 4 : 1);
        EXPECT_EQ(a5_rw(kCamera2 + 14), 32);
        EXPECT_EQ(a5_b(kBackgroundMode), 1);
        EXPECT_EQ(a5_b(kCameraMode), 1);
        EXPECT_EQ(a5_rw(kCountdown), 80);
        EXPECT_EQ(a5_rw(0x92E0), 3);
        EXPECT_EQ(a5_rw(0x9294), 7);  // the camera's Y when the shake began
    }
}

TEST_F(BackgroundLayer, EachStagesStartAndRoutine) {
    struct StageCase {
        int stage;
        int y;                 // start Y
        uint8_t start_mode;    // after the set-up
        uint8_t routine_mode;  // after a first step (mode 0 runs the routine)
    } cases[] = {
        {0, 0, 0, 2}, {1, 512, 3, 3}, {2, 240, 0, 3}, {3, 0, 0, 2},   {4, 0, 4, 4},  {5, -16, 0, 8},
        {6, 0, 0, 2}, {11, 0, 0, 0},  {12, 0, 0, 2},  {14, 16, 0, 6}, {15, 0, 0, 3},
    };
    for (const StageCase& c : cases) {
        SCOPED_TRACE(c.stage);
        clear_records();
        stage(c.stage);
        backlayer_run();
        EXPECT_EQ(a5_b(kCamera2), 2);
        EXPECT_EQ(layer_x(), 0);
        EXPECT_EQ(a5_rw_s(kCamera2 + 14), c.y);
        EXPECT_EQ(a5_b(kBackgroundMode), c.start_mode);
        if (c.start_mode == 0) {
            backlayer_run();
            EXPECT_EQ(a5_b(kBackgroundMode), c.routine_mode);
        }
    }
    // Stage 1 stands when X is exactly 224; stage 5 by the layer's height.
    struct RoutineCase {
        int stage, x, y;
        uint8_t mode;
    } routines[] = {{1, 224, 0, 1}, {1, 223, 0, 0}, {5, 0, 257, 7}, {5, 0, 256, 8}};
    for (const RoutineCase& c : routines) {
        clear_records();
        stage(c.stage);
        layer_running(c.x << 16, c.y << 16, 0);
        backlayer_run();
        EXPECT_EQ(a5_b(kBackgroundMode), c.mode) << c.stage << " " << c.x << " " << c.y;
    }
}

TEST_F(BackgroundLayer, TheOtherModesFollowTheCameraByTheirShares) {
    struct ShareCase {
        uint8_t mode;
        int32_t dx, dy;  // the layer's move for a camera move of (4, 8) pixels
    } cases[] = {
        {1, 0, 0},       {3, 0x10000, 0x80000}, {5, 0x20000, 0},
        {6, 0x40000, 0}, {7, 0x20000, 0x40000}, {8, 0x20000, 0x80000},
    };
    for (const ShareCase& c : cases) {
        clear_records();
        stage(4);  // its routine leaves the mode
        a5_wl(kCamera1 + 8, 104u << 16);
        a5_wl(kCamera1 + 88, 100u << 16);
        a5_wl(kCamera1 + 12, 58u << 16);
        a5_wl(kCamera1 + 92, 50u << 16);
        layer_running(10 << 16, 20 << 16, c.mode);
        backlayer_run();
        EXPECT_EQ(layer_x_long() - (10 << 16), c.dx) << int{c.mode};
        EXPECT_EQ(static_cast<int32_t>(a5_rl(kCamera2 + 12)) - (20 << 16), c.dy) << int{c.mode};
    }
    // Mode 12 moves the second accumulator too, and so the streamed X with it.
    clear_records();
    stage(4);
    a5_wl(kCamera1 + 8, 164u << 16);
    a5_wl(kCamera1 + 88, 100u << 16);
    layer_running(10 << 16, 0, 12);
    backlayer_run();
    EXPECT_EQ(layer_x(), 74);
    EXPECT_EQ(a5_rw_s(kCamera2 + stream::kStreamedX), 74);
}

}  // namespace
}  // namespace tallowmere
