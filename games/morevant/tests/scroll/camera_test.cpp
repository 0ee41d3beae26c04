// The camera's three modes by their numbers: the follow's dead zone (a target
// on the window's edge keeps the camera, one pixel past it moves it by one),
// the left limit 256 behind the furthest point (never below 0) and the stage
// flag that holds it, the right and lower limits, the vertical follow frozen,
// the three-quarter parallax of stages 2 and 6; the auto-scroll's quarter
// pixel and its hand-over to the creep back at 0x1500; the creep back; the
// window words from the stage's table.
#include <gtest/gtest.h>

#include "games/morevant/program/scroll/camera.h"
#include "games/morevant/program/scroll/map_layers.h"
#include "games/morevant/tests/objects/runtime_fixture.h"

namespace morevant::test {
namespace {

using cells::b;
using cells::set_w;
using cells::w;

class CameraTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        // Window: centre 0x70, half-width 0x10 (width 0x20) both ways.
        ram_words(kWindowH, {0x70, 0x10, 0x20});
        ram_words(kWindowV, {0x70, 0x10, 0x20});
        set_w(0x19E6, 0x0F00);
        set_w(0x19E8, 0x0100);
        set_w(kScroll1X, 0x0400);
        set_w(kFurthestX, 0x0400);
        set_w(kLeftLimit, 0x0300);
        set_w(kCameraBaseY, 0x0080);
        set_w(kTargetX, 0x0400 + 0x70);
        set_w(kTargetY, 0x0080 + 0x70);
    }
};

TEST_F(CameraTest, TheFollowMovesOnlyPastTheDeadZonesEdges) {
    struct Case {
        uint16_t target;  // from the camera's x
        uint16_t x;       // the camera's x after the follow
        uint16_t moved;   // $19ED
    };
    // The window's right edge at centre + half = 0x80; on the left the move
    // is target - (x + 0x61): 0 at 0x61 (a move of nothing, still counted).
    const Case cases[] = {{0x80, 0x400, 0}, {0x81, 0x401, 1}, {0x90, 0x410, 1}, {0x70, 0x400, 0},
                          {0x61, 0x400, 1}, {0x60, 0x3FF, 1}, {0x50, 0x3EF, 1}};
    for (const Case& c : cases) {
        set_w(kScroll1X, 0x400);
        set_w(kTargetX, 0x400 + c.target);
        xr_camera_follow();
        EXPECT_EQ(w(kScroll1X), c.x) << "target +" << c.target;
        EXPECT_EQ(w(kScroll2X), c.x == 0x400 && c.moved == 0 ? w(kScroll2X) : c.x);
        EXPECT_EQ(w(kCameraMoved), c.moved) << "target +" << c.target;
    }
    EXPECT_EQ(w(kScroll3X), 0x3EF >> 1);
}

TEST_F(CameraTest, TheLimitsBoundTheFollow) {
    // The left limit follows 256 behind the furthest point and holds the
    // camera; the target is kept 16 past it.
    set_w(kFurthestX, 0x0500);
    set_w(kTargetX, 0x0300);
    xr_camera_follow();
    EXPECT_EQ(w(kLeftLimit), 0x0400);
    EXPECT_EQ(w(kTargetX), 0x0410);
    EXPECT_EQ(w(kScroll1X), 0x0400);
    // With $1A7B = 0x80 the candidate is 0, not negative.
    set_w(kFurthestX, 0x0080);
    set_w(kLeftLimit, 0);
    set_w(kScroll1X, 0x0080);
    set_w(kTargetX, 0x0080 + 0x70);
    xr_camera_follow();
    EXPECT_EQ(w(kLeftLimit), 0);
    // The stage's flag holds the left limit.
    b(kLeftLimitHeld) = 1;
    set_w(kFurthestX, 0x0900);
    xr_camera_follow();
    EXPECT_EQ(w(kLeftLimit), 0);
    // At the right limit the camera stops and $19ED stays 0; the target is
    // kept at the limit OR 0xF0.
    b(kLeftLimitHeld) = 0;
    set_w(kScroll1X, 0x0EF0);
    set_w(kFurthestX, 0x0EF0);
    set_w(kTargetX, 0x1100);
    xr_camera_follow();
    EXPECT_EQ(w(kTargetX), 0x0FF0);
    EXPECT_EQ(w(kScroll1X), 0x0F00);
    EXPECT_EQ(w(kCameraMoved), 0);
    EXPECT_EQ(w(kFurthestX), 0x0F00);
}

// In stage 6 while the port's scene phase is 1 the left limit drops by 256
// a frame of that phase.
TEST_F(CameraTest, StageSixsScenePhaseDropsTheLeftLimit) {
    b(kStage) = 6;
    set_w(kFurthestX, 0x0800);
    port_scene_phase = 1;
    xr_camera_follow();
    EXPECT_EQ(w(kLeftLimit), 0x0600);
    port_scene_phase = 0;
    xr_camera_follow();
    EXPECT_EQ(w(kLeftLimit), 0x0700);
}

TEST_F(CameraTest, TheVerticalFollowAndItsFreeze) {
    ram_words(kLayerOffsetsY[0], {0x0004});
    ram_words(kLayerOffsetsY[1], {0x0008});
    ram_words(kLayerOffsetsY[2], {0x0002});
    set_w(kTargetY, 0x0080 + 0x90);
    xr_camera_follow();
    EXPECT_EQ(w(kCameraBaseY), 0x0090);
    EXPECT_EQ(w(kScroll1Y), 0x0094);
    EXPECT_EQ(w(kScroll2Y), 0x0098);
    EXPECT_EQ(w(kScroll3Y), 0x0048 + 2);
    // Past the lower limit: the limit.
    set_w(kTargetY, 0x0400);
    xr_camera_follow();
    EXPECT_EQ(w(kCameraBaseY), 0x0100);
    // Frozen: none of the three y words changes (stages 2 and 6 still set
    // layer 3's from layer 1's).
    b(kVerticalFrozen) = 1;
    set_w(kTargetY, 0x0000);
    const uint16_t y1 = w(kScroll1Y), y2 = w(kScroll2Y), y3 = w(kScroll3Y);
    xr_camera_follow();
    EXPECT_EQ(w(kScroll1Y), y1);
    EXPECT_EQ(w(kScroll2Y), y2);
    EXPECT_EQ(w(kScroll3Y), y3);
    b(kStage) = 6;
    set_w(kScroll1X, 0x0400);
    set_w(kTargetX, 0x0400 + 0x70);
    xr_camera_follow();
    EXPECT_EQ(w(kScroll3Y), (y1 >> 1) + (y1 >> 2));
    EXPECT_EQ(w(kScroll3X), (0x400 >> 1) + (0x400 >> 2));
}

TEST_F(CameraTest, TheAutoScrollHandsOverToTheCreepBackAt0x1500) {
    b(kCameraMode) = 2;
    set_w(kScroll1X, 0x14FF);
    b(0x15DC) = 0xC0;
    set_w(kTargetX, 0x1000);
    xr_camera_update();
    EXPECT_EQ(w(kScroll1X), 0x1500) << "a quarter pixel a frame";
    EXPECT_EQ(b(kCameraMode), 2);
    EXPECT_EQ(w(kTargetX), 0x1500 + 8) << "kept 8 pixels into the screen moved";
    xr_camera_update();
    xr_camera_update();
    xr_camera_update();
    xr_camera_update();
    EXPECT_EQ(b(kCameraMode), 4) << "past 0x1500 in the same frame";
    EXPECT_EQ(w(kScroll1X), 0x1500);
    EXPECT_EQ(w(kFurthestX), 0x1500);
    // The creep back: one pixel a frame while the target is within 0x81, never
    // taking the target below 0x1490; then the follow again.
    set_w(kTargetX, 0x1400);
    xr_camera_update();
    EXPECT_EQ(w(kTargetX), 0x1490);
    EXPECT_EQ(w(kScroll1X), 0x14FF);
    EXPECT_EQ(w(kScroll2X), 0x14FF);
    set_w(kTargetX, 0x1600);
    xr_camera_update();
    EXPECT_EQ(b(kCameraMode), 0);
    EXPECT_EQ(w(kScroll1X), 0x14FF);
    // Stopped (bit 7) or paused: nothing.
    b(kCameraMode) = 0x82;
    xr_camera_update();
    EXPECT_EQ(w(kScroll1X), 0x14FF);
}

TEST_F(CameraTest, TheWindowsComeFromTheStagesTable) {
    b(kStage) = 2;
    rom_bytes(0, kWindows + 8, {0x60, 0x80, 0x50, 0x00});
    rom_byte(0, kLeftLimitFlags + 2, 1);
    xr_camera_window_init();
    EXPECT_EQ(ram_bytes(kWindowH, 12), (std::vector<uint8_t>{0x60, 0, 0x80, 0, 1, 0, 0x50, 0, 0, 0, 1, 0}))
        << "a width of (0x80 x 2) AND 0xFF = 0 becomes 1, as does 0";
    EXPECT_EQ(b(kLeftLimitHeld), 1);
}

}  // namespace
}  // namespace morevant::test
