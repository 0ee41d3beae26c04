// The camera that follows the fighters within the stage's limits, the
// foreground's and layer 2's behaviours, the records' set-up over four
// frames and the stage tables.
#include "games/galvo/engine/battle/camera/camera.h"

#include "games/galvo/engine/battle/camera/stage_params.h"
#include "games/galvo/engine/fighters/fighter_loop.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/tests/battle/planes_fixture.h"

namespace galvo_test {
namespace {

using namespace galvo;

// Fixture for the camera and both scroll layers. It puts every record straight into its running
// state on stage 0 with blank fighters, so a test only places fighters and calls the step
// functions. The fighters and throw bits it overwrites are copied first and put back before the
// base fixture tears down.
class CameraTest : public PlanesTest {
protected:
    void SetUp() override {
        PlanesTest::SetUp();
        for (int s = 0; s < 2; ++s) kept_fighters_[s] = fighters[s];
        throw_bits_ = throw_side_bits;
        // A set throw bit holds the camera's height, so a leftover one would spoil the vertical
        // tests.
        throw_side_bits = 0;
        for (FighterRecord& f : fighters) f = FighterRecord{};
        stage(0);
        // State 1 skips the four-frame set-up: the first step of each record already runs its
        // behaviours.
        camera.state = fg_scroll.state = bg2_scroll.state = 1;
    }
    void TearDown() override {
        for (int s = 0; s < 2; ++s) fighters[s] = kept_fighters_[s];
        throw_side_bits = throw_bits_;
        PlanesTest::TearDown();
    }
    // Puts a stage in force without the set-up frames: limits, behaviours and start positions are
    // loaded directly. Stages 12 and up count as special. The records' state is left alone, and
    // the plane order is not chosen here.
    static void stage(uint16_t s) {
        run_state.stage = s;
        run_state.special_stage = s >= 12;
        stage_camera_limits();
        stage_scroll_behaviours();
        stage_start_positions();
    }
    // The fighters' x and half widths (side 0 at a, side 1 at b).
    static void fighters_at(int a, int b, int half = 20) {
        // The x values are centres. With the default half width of 20, a fighter at 598 has its
        // edges at 578 and 618, and the camera tests reckon with those edges.
        fighters[0].set_x_px(a), fighters[1].set_x_px(b);
        fighters[0].half_width = fighters[1].half_width = int16_t(half);
        for (FighterRecord& f : fighters) f.set_y_px(40);
    }

private:
    FighterRecord kept_fighters_[2];
    uint8_t throw_bits_ = 0;
};

TEST_F(CameraTest, FightersAHundredApartDoNotMoveItAndPastThreeTwentyItFollowsBySix) {
    camera.set_x_px(448);
    fighters_at(448 + 150, 448 + 250);
    for (int f = 0; f < 10; ++f) camera_step();
    EXPECT_EQ(camera.x_px(), 448) << "edges 578 and 718: inside 64 and 320 of the view";
    // The right edge 40 past camera x + 320: 6 a frame, then the rest.
    fighters_at(448 + 150, 448 + 320 + 20);
    // The right edge is 808 and the view's mark is 448 + 320 = 768, so 40 pixels are owed: six
    // moves of 6 make 36, one of 4 the rest, then it stands.
    const int moves[] = {6, 6, 6, 6, 6, 6, 4, 0};
    int x = 448;
    for (int m : moves) {
        camera_step();
        x += m;
        EXPECT_EQ(camera.x_px(), x);
    }
    EXPECT_EQ(camera.x_dir(), 4) << "moved right";
    // And left, 6 a frame, when the left edge comes within 64.
    fighters_at(x + 60, x + 100);
    // The camera is at 488 now and the left edge at 528, only 40 into the view. That is 24 short
    // of 64, so a full step of 6 follows.
    camera_step();
    EXPECT_EQ(camera.x_px(), x - 6);
    EXPECT_EQ(camera.x_dir(), 12);
}

TEST_F(CameraTest, ASpanOf256IsCentredAnd384OrMoreHolds) {
    camera.set_x_px(300);
    fighters_at(420, 636);  // edges 400 and 656: a span of 256, centred at 528
    for (int f = 0; f < 20; ++f) camera_step();
    // 192 is half the 384-pixel view, which puts the middle of the span in the middle of the view:
    // 528 - 192 = 336.
    EXPECT_EQ(camera.x_px(), 528 - 192);
    camera.set_x_px(300);
    fighters_at(320, 664);  // edges 300 and 684: 384
    for (int f = 0; f < 20; ++f) camera_step();
    EXPECT_EQ(camera.x_px(), 300);
}

TEST_F(CameraTest, NeverPast256Or640OnTheCharactersStagesAndZeroOnTheSpecialOnes) {
    for (uint16_t s : {0, 5, 11}) {
        stage(s);
        camera.set_x_px(600);
        // The pair stands far outside the stage but only 140 pixels wide, so the camera keeps
        // following and the limit alone stops it.
        fighters_at(2000, 2100);
        for (int f = 0; f < 100; ++f) camera_step();
        EXPECT_EQ(camera.x_px(), 640) << "stage " << s;
        fighters_at(-500, -400);
        // From 640 back to 256 are 384 pixels, 64 frames at 6 a frame, so 100 frames are enough to
        // arrive and press on the limit.
        for (int f = 0; f < 100; ++f) camera_step();
        EXPECT_EQ(camera.x_px(), 256) << "stage " << s;
    }
    for (uint16_t s : {12, 13, 14}) {
        stage(s);
        EXPECT_EQ(camera.x_behaviour, 1) << "the special stages' camera does not follow";
        camera.set_x_px(0);
        fighters_at(500, 600);
        for (int f = 0; f < 20; ++f) camera_step();
        EXPECT_EQ(camera.x_px(), 0) << "stage " << s;
        camera.x_behaviour = 0;  // even following, its limits are 0 and 0
        for (int f = 0; f < 20; ++f) camera_step();
        EXPECT_EQ(camera.x_px(), 0) << "stage " << s;
        // The earlier pair pulled against the upper limit; this one pulls against the lower.
        fighters_at(-300, -200);
        for (int f = 0; f < 20; ++f) camera_step();
        EXPECT_EQ(camera.x_px(), 0) << "stage " << s;
    }
}

TEST_F(CameraTest, AJumpOf168OrMoreLiftsItBySixteenAtTwoAFrameButNotDuringAThrow) {
    camera.set_x_px(448);
    fighters_at(500, 600);
    fighters[1].set_y_px(240);
    for (int f = 1; f <= 10; ++f) {
        camera_step();
        // Frame 7 gives 14 and frame 8 gives 16, where the vertical limit ends the climb.
        EXPECT_EQ(camera.y_px(), f < 8 ? 2 * f : 16) << "frame " << f;
    }
    // Frames 9 and 10 moved nothing, so this word holds the latest frame's move and not the last
    // one that was not zero.
    EXPECT_EQ(camera.last_y_move, 0);
    fighters[1].set_y_px(40);
    // A single step down leaves the camera at 14, between its limits. A hold that failed below
    // would show as a climb back to 16.
    camera_step();
    EXPECT_EQ(camera.y_px(), 14);
    EXPECT_EQ(camera.y_dir(), 8) << "moved down";
    EXPECT_EQ(camera.last_y_move, -2);
    // During a throw, a shake or a held layer 2 the height stays.
    for (int hold = 0; hold < 3; ++hold) {
        fighters[1].set_y_px(240);
        // Exactly one of the three holds is set in each pass, so each has to stop the camera
        // without help from the others.
        throw_side_bits = hold == 0 ? 1 : 0;
        shake_lock = hold == 1;
        bg2_scroll.hold = hold == 2;
        for (int f = 0; f < 5; ++f) camera_step();
        EXPECT_EQ(camera.y_px(), 14) << "hold " << hold;
    }
    throw_side_bits = shake_lock = bg2_scroll.hold = 0;
    // A fighter that ignores its height counts as standing.
    fighters[1].ignore_height = 1;
    // The fighter is still at y 240. From 14 the camera needs 7 frames at 2 a frame to come down
    // to 0.
    for (int f = 0; f < 20; ++f) camera_step();
    EXPECT_EQ(camera.y_px(), 0);
}

TEST_F(CameraTest, APauseFreezesTheBehavioursAndTheEndingsHoldTakesTheHoldFlag) {
    camera.set_x_px(448);
    // The right edge at 920 is well past 448 + 320, so any step that is not held must move the
    // camera by 6.
    fighters_at(800, 900);
    paused_side = 1;
    camera_step();
    EXPECT_EQ(camera.x_px(), 448);
    EXPECT_EQ(bg1_origin_x, 448 - 256) << "the origin is still refreshed";
    paused_side = 0;
    // With this flag set the step goes by camera.hold instead of the pause, and clears the flag
    // again. Both outcomes are tried: hold 1 without a pause stands still, hold 0 during a pause
    // moves.
    camera_hold_once = 1;
    camera.hold = 1;
    camera_step();
    EXPECT_EQ(camera.x_px(), 448) << "held once";
    EXPECT_EQ(camera_hold_once, 0);
    camera_hold_once = 1;
    camera.hold = 0;
    paused_side = 1;
    camera_step();
    EXPECT_EQ(camera.x_px(), 454) << "the hold flag clear: it runs, whatever the pause";
    paused_side = 0;
}

TEST_F(CameraTest, TheForegroundAndLayerTwoFollowByTheirBehaviours) {
    // The camera at 256 (s = 192 x 630), its last y move 4.
    camera.set_x_px(256);
    camera.y = 6 << 16;
    camera.last_y_move = 4;
    // 0xC00000 is 192 in 16.16 and 72 x 192 x 630 is about 132.9, so the whole part is 324 and
    // behaviour 0 expects x 256 + 324 - 192 = 388. Layer 2's factor 56 gives 295 and so 359.
    line_scroll.depth_offset_a = 0xC00000 + 72 * 192 * 630;
    line_scroll.depth_offset_b = 0xC00000 + 56 * 192 * 630;
    // The camera's last move of 4 pixels in 16.16. The vertical behaviours take shares of it: a
    // half is 2 pixels, nine eighths 4.5, seven eighths 3.5.
    const int32_t a = 4 << 16;
    // One row is one step: the behaviour pair, the position before it, the position expected after
    // it and the special-stage flag. The rows starting a quarter pixel (0x4000) below 1280 and 768
    // check the wrap to 768 and 256.
    struct Case {
        uint8_t x_behaviour, y_behaviour;
        int32_t x0, y0;
        int32_t x, y;  // 16.16
        uint8_t special;
    } const fg[] = {
        {0, 0, 0, 0, (256 + ((0xC00000 + 72 * 192 * 630) >> 16) - 192) << 16, 0, 0},
        {1, 1, 100 << 16, 0, (100 << 16) + 0x4000, 6 << 16, 0},
        {1, 2, (1280 << 16) - 0x4000, 0, (768 << 16), a >> 1, 0},
        {2, 3, (768 << 16) - 0x4000, 0, (256 << 16), a + (a >> 2), 0},
        {3, 4, 0, 0, 704 << 16, a + (a >> 3), 0},
        {3, 5, 9 << 16, 0, 9 << 16, a - (a >> 3), 1},
        {4, 6, 0, 0, (256 + ((0xC00000 + 72 * 192 * 630) >> 16) - 192 + 768) << 16, (a >> 1) + (a >> 2), 0},
    };
    for (const Case& c : fg) {
        fg_scroll.x = c.x0, fg_scroll.y = c.y0;
        fg_scroll.x_behaviour = c.x_behaviour, fg_scroll.y_behaviour = c.y_behaviour;
        // Only behaviour 4 gets the option, which puts the plane another 768 pixels to the right:
        // 388 + 768 = 1156.
        fg_scroll.option[0] = c.x_behaviour == 4;
        run_state.special_stage = c.special;
        fg_scroll_step();
        EXPECT_EQ(fg_scroll.x, c.x) << "fg " << int(c.x_behaviour) << "/" << int(c.y_behaviour);
        EXPECT_EQ(fg_scroll.y, c.y) << "fg " << int(c.x_behaviour) << "/" << int(c.y_behaviour);
        EXPECT_EQ(cell_origin_x, fg_scroll.x_px() - 256);
        EXPECT_EQ(cell_origin_y, -fg_scroll.y_px());
    }
    // Behaviour 7: the second option word sets y (0, or -8 with the first).
    fg_scroll.x_behaviour = 1, fg_scroll.y_behaviour = 7;
    fg_scroll.option[0] = 1, fg_scroll.option[1] = 1;
    fg_scroll_step();
    EXPECT_EQ(fg_scroll.y_px(), -8);
    // The numbers do not mean the same as on the foreground: vertical behaviour 2 is three
    // quarters of the camera's move here and a half there, and 3 is a half here and five quarters
    // there.
    const Case bg2[] = {
        {0, 0, 0, 0, (256 + ((0xC00000 + 56 * 192 * 630) >> 16) - 192) << 16, 0, 0},
        {1, 1, 5 << 16, 0, 448 << 16, 6 << 16, 0},
        {1, 2, 5 << 16, 0, 5 << 16, (a >> 1) + (a >> 2), 1},
        {1, 3, 0, 0, 448 << 16, a >> 1, 0},
        {1, 4, 0, 0, 448 << 16, a - (a >> 3), 0},
        {1, 5, 0, 0, 448 << 16, a + (a >> 2), 0},
    };
    for (const Case& c : bg2) {
        bg2_scroll.x = c.x0, bg2_scroll.y = c.y0;
        bg2_scroll.x_behaviour = c.x_behaviour, bg2_scroll.y_behaviour = c.y_behaviour;
        run_state.special_stage = c.special;
        bg2_scroll_step();
        EXPECT_EQ(bg2_scroll.x, c.x) << "bg2 " << int(c.x_behaviour) << "/" << int(c.y_behaviour);
        EXPECT_EQ(bg2_scroll.y, c.y) << "bg2 " << int(c.x_behaviour) << "/" << int(c.y_behaviour);
        EXPECT_EQ(bg2_origin_x, bg2_scroll.x_px() - 256);
    }
    // Behaviour 6: the camera's y less the record's own last-y-move word.
    bg2_scroll.y_behaviour = 6;
    // It differs from the camera's own last move of 4 on purpose: the expected -4 can only come
    // from this record's word.
    bg2_scroll.last_y_move = 10;
    bg2_scroll_step();
    EXPECT_EQ(bg2_scroll.y_px(), 6 - 10);
    // While a menu is open, and while the shake displaces the planes (the
    // vertical behaviours), nothing moves.
    const ScrollRecord before = fg_scroll;
    shake_lock = 1;
    // Behaviour 2 would take half of the camera's last move, so an unchanged y shows the lock at
    // work.
    fg_scroll.y_behaviour = 2;
    fg_scroll_step();
    EXPECT_EQ(fg_scroll.y, before.y);
    EXPECT_EQ(fg_scroll.x, before.x + 0x4000) << "the horizontal behaviour still runs";
    shake_lock = 0;
    paused_side = 2;
    const ScrollRecord paused = fg_scroll;
    fg_scroll_step();
    EXPECT_EQ(fg_scroll.x, paused.x);
    EXPECT_EQ(fg_scroll.y, paused.y);
    paused_side = 0;
}

TEST_F(CameraTest, TheRecordsSetUpOverFourFramesAndTheStageTablesComeWithTheStage) {
    stage(6);
    EXPECT_EQ(fg_scroll.x_px(), 256);
    EXPECT_EQ(camera.x_px(), 448);
    EXPECT_EQ(bg2_scroll.x_px(), 448);
    // The order is chosen by a call of its own here; further down the set-up frames choose it for
    // stage 2.
    plane_order_select();
    EXPECT_EQ(plane_order, 0x3120);
    EXPECT_EQ(camera_min_x, 256);
    EXPECT_EQ(camera_max_x, 640);
    EXPECT_EQ(camera_max_y, 16);
    EXPECT_EQ(ground_line, 40);
    stage(11);
    EXPECT_EQ(fg_scroll.y_px(), 256);
    stage(12);
    EXPECT_EQ(fg_scroll.x_px(), 240);
    EXPECT_EQ(camera_max_x, 0);
    // The set-up: the planes are built (no fighters' files are read).
    planes_built = 1;
    // Blank records are back in state 0, which sends the steps through the set-up. The stage has
    // to be loaded after this, since the clearing also wipes the behaviours and positions it
    // writes.
    camera = fg_scroll = bg2_scroll = ScrollRecord{};
    stage(2);
    // Marks that the set-up must wipe. Likewise the layer 2 hold and scenery_ready start at 1 so
    // that their fall to 0 can be seen.
    for (uint8_t& c : camera.control) c = 9;
    bg2_scroll.hold = 1;
    scenery_ready = 1;
    // The three records are stepped together each frame. All through the first three frames the
    // camera stays in state 0 and the scenery is not ready; the fourth brings both.
    for (int frame = 0; frame < 3; ++frame) {
        camera_step();
        fg_scroll_step();
        bg2_scroll_step();
        EXPECT_EQ(camera.state, 0) << frame;
        EXPECT_EQ(scenery_ready, 0) << frame;
    }
    EXPECT_EQ(camera.control[2], 0) << "cleared by the set-up";
    EXPECT_EQ(bg2_scroll.hold, 0);
    EXPECT_EQ(plane_order, 0x3210) << "stage 2's order";
    camera_step();
    fg_scroll_step();
    bg2_scroll_step();
    EXPECT_EQ(camera.state, 1);
    EXPECT_EQ(fg_scroll.state, 1);
    EXPECT_EQ(bg2_scroll.state, 1);
    EXPECT_EQ(scenery_ready, 1);
    EXPECT_EQ(cell_origin_x, 448 - 256) << "the foreground's origin refreshed at its second step";
}

TEST_F(CameraTest, AFlowScreenFreezesTheSceneryOnlyWithAllFourPlanes) {
    // Mask 7 has three of the four plane bits set and must hold no record; mask 15 has all four
    // and must hold every one.
    plane_enable_mask = 7;
    battle_screen_refresh_held();
    EXPECT_EQ(camera.hold | fg_scroll.hold | bg2_scroll.hold, 0);
    plane_enable_mask = 15;
    battle_screen_refresh_held();
    EXPECT_EQ(camera.hold & fg_scroll.hold & bg2_scroll.hold, 1);
}

}  // namespace
}  // namespace galvo_test
