// Object motion: the scroll step of map-bound objects, the move, and what
// obj_post_move does with an object: the visible area's edges (with and
// without the cut scenes' margin, height class 15), the removal, the frame
// of the staggered tests, items every frame, no tests with collisions off.
#include <gtest/gtest.h>

#include "games/mira2/objects/camera/camera.h"
#include "games/mira2/objects/motion/object_motion.h"
#include "games/mira2/tests/objects/motion_fixture.h"

namespace {

using namespace mira2;
using mira2_test::fixed;
using mira2_test::MotionTest;
using mira2_test::pixels;

using Mira2ObjectMotion = MotionTest;

// An object of pool A in play, drawn in list 2, of the frame's width and
// height classes.
GameObject& object_at(int slot, int x, int y, int width_class = 0, int height_class = 0) {
    GameObject& o = game_state.objects.pool_a[slot];
    o = GameObject{};
    o.head.state = kObjActive;
    o.head.x = fixed(x);
    o.head.y = fixed(y);
    o.layer = 2;
    o.frame_attr = static_cast<uint16_t>(height_class << 12 | width_class << 8);
    return o;
}

void scroll_a_set(int x, int y, int prev_x, int prev_y) {
    PlanePosition& a = game_state.world.plane_a;
    a.x = fixed(x) | 0x4000, a.y = fixed(y) | 0xC000;  // fractions the scroll step leaves out
    a.prev_x = fixed(prev_x), a.prev_y = fixed(prev_y);
}

TEST_F(Mira2ObjectMotion, TheScrollStepTakesTheWholePixelStepOffAndKeepsTheFraction) {
    scroll_a_set(300, 40, 297, 41);
    GameObject& o = object_at(0, 100, 50);
    o.head.x |= 0x8000;
    o.head.y |= 0x1234;
    obj_follow_scroll(o);
    EXPECT_EQ(o.head.x, fixed(97) | 0x8000);
    EXPECT_EQ(o.head.y, fixed(51) | 0x1234);
    // 16-bit whole pixels: 32767 moved one pixel on becomes -32768.
    scroll_a_set(10, 0, 11, 0);
    o.head.x = fixed(32767) | 0x0100;
    obj_follow_scroll(o);
    EXPECT_EQ(o.head.x, fixed(-32768) | 0x0100);
}

TEST_F(Mira2ObjectMotion, AMoveAddsTheVelocityAfterTheScrollStepOfAMapBoundObject) {
    scroll_a_set(300, 40, 297, 40);
    struct Case {
        uint8_t flags;
        int16_t vx, vy;
        int32_t x, y;
    };
    const Case cases[] = {
        {kObjFollowsMap, -384, 128, fixed(97) - 384 * 256, fixed(50) + 128 * 256},
        {0, -384, 128, fixed(100) - 384 * 256, fixed(50) + 128 * 256},
        {kObjFollowsMap, 0, 0, fixed(97), fixed(50)},
    };
    for (const Case& c : cases) {
        game_state.objects.draw_counts[2] = 0;
        GameObject& o = object_at(0, 100, 50);
        o.flags = c.flags, o.vx = c.vx, o.vy = c.vy;
        obj_move(o);
        EXPECT_EQ(o.head.x, c.x) << int{c.flags} << " " << c.vx;
        EXPECT_EQ(o.head.y, c.y);
        EXPECT_EQ(game_state.objects.draw_counts[2], 1) << "obj_post_move drew it";
    }
}

TEST_F(Mira2ObjectMotion, TheVisibleAreaHasItsEdgesWhereTheSizesAndMarginPutThem) {
    struct Case {
        int width_class, height_class, x, y;
        bool cut_scene, inside;
    };
    const Case cases[] = {
        // 16 x 16: w/2 + m = 72 on the left, 384 + 72 on the right.
        {0, 0, -72, 100, false, true},
        {0, 0, -73, 100, false, false},
        {0, 0, 455, 100, false, true},
        {0, 0, 456, 100, false, false},
        // In cut scenes no margin: -8 stays, -9 goes; the right edge 384 + 8.
        {0, 0, -8, 100, true, true},
        {0, 0, -9, 100, true, false},
        {0, 0, 391, 100, true, true},
        {0, 0, 392, 100, true, false},
        // y: from -h/2 - 64 to below 320 + h/2, margin or not.
        {0, 0, 100, -72, false, true},
        {0, 0, 100, -73, false, false},
        {0, 0, 100, 327, false, true},
        {0, 0, 100, 328, false, false},
        {0, 0, 100, -72, true, true},
        // Height class 15 gives a height of 0: -64 to 319.
        {0, 15, 100, -64, false, true},
        {0, 15, 100, -65, false, false},
        {0, 15, 100, 319, false, true},
        {0, 15, 100, 320, false, false},
        // Width class 15: 256 wide, w/2 + m = 192.
        {15, 0, -192, 100, false, true},
        {15, 0, -193, 100, false, false},
        {15, 0, 575, 100, false, true},
        {15, 0, 576, 100, false, false},
        // Far outside on either side, past the 16-bit wrap of the sums.
        {0, 0, -30000, 100, false, false},
        {0, 0, 30000, 100, false, false},
    };
    for (const Case& c : cases) {
        game_state.flow.chain_stop = c.cut_scene ? kGameTrue : 0;
        const GameObject& o = object_at(0, c.x, c.y, c.width_class, c.height_class);
        EXPECT_EQ(obj_in_visible_area(o), c.inside)
            << "w class " << c.width_class << " h class " << c.height_class << " at " << c.x << ", " << c.y
            << (c.cut_scene ? " in a cut scene" : "");
    }
}

TEST_F(Mira2ObjectMotion, TheStepAfterAMoveDependsOnTheAreaTheSwitchesAndTheFrame) {
    struct Case {
        const char* what;
        int x;
        uint8_t flags, state, is_item, collisions_off, frame, countdown;
        PostMove step;
    };
    const uint8_t both = kObjNoShotTest | kObjNoCrashTest;
    const Case cases[] = {
        {"outside", -100, 0, kObjActive, 0, 0, 0, 0, PostMove::kRemoved},
        {"outside, kept", -100, kObjKeptOffscreen, kObjActive, 0, 0, 0, 0, PostMove::kKept},
        {"outside item", -100, 0, kObjActive, 3, 0, 0, 0, PostMove::kRemoved},
        {"collisions off", 100, 0, kObjActive, 0, kGameTrue, 0, 0, PostMove::kDrawOnly},
        {"collisions off, item", 100, 0, kObjActive, 3, kGameTrue, 0, 0, PostMove::kDrawOnly},
        {"not its frame", 100, 0, kObjActive, 0, 0, 1, 0, PostMove::kDrawOnly},
        {"not its frame (2)", 100, 0, kObjActive, 0, 0, 7, 3, PostMove::kDrawOnly},
        {"its frame", 100, 0, kObjActive, 0, 0, 1, 3, PostMove::kShotTests},
        {"its frame, byte sum 256", 100, 0, kObjActive, 0, 0, 255, 1, PostMove::kShotTests},
        {"item, any frame", 100, 0, kObjActive, 3, 0, 2, 1, PostMove::kShotTests},
        {"hit (state 64)", 100, 0, kObjHit, 0, 0, 0, 0, PostMove::kContact},
        {"destroyed (state 32)", 100, 0, kObjDestroyed, 0, 0, 0, 0, PostMove::kContact},
        {"no shot and no crash tests", 100, both, kObjActive, 0, 0, 0, 0, PostMove::kContact},
        {"no shot tests only", 100, kObjNoShotTest, kObjActive, 0, 0, 0, 0, PostMove::kShotTests},
        {"no crash tests only", 100, kObjNoCrashTest, kObjActive, 0, 0, 0, 0, PostMove::kShotTests},
    };
    for (const Case& c : cases) {
        GameObject& o = object_at(0, c.x, 100);
        o.flags = c.flags, o.head.state = c.state, o.is_item = c.is_item;
        game_state.flow.collisions_off = c.collisions_off;
        game_state.frame_counter = c.frame;
        game_state.objects.pass_countdown = c.countdown;
        EXPECT_EQ(post_move_step(o), c.step) << c.what;
    }
}

TEST_F(Mira2ObjectMotion, ARemovedObjectIsFreedUndrawnAndMaySpawnAgain) {
    ObjectArea& area = game_state.objects;
    area.spawn_table[7][1] = kSpawnAlive | 0x05;
    GameObject& gone = object_at(3, -73, 100);
    gone.spawn_tag = 7;
    GameObject& kept = object_at(4, -73, 100);
    kept.flags = kObjKeptOffscreen;
    GameObject& shown = object_at(5, -72, 100);
    obj_post_move(gone);
    obj_post_move(kept);
    obj_post_move(shown);
    EXPECT_EQ(gone.head.state, kObjFree);
    EXPECT_EQ(area.spawn_table[7][1], 0x05) << "the record's alive bit cleared, the rest kept";
    EXPECT_EQ(kept.head.state, kObjActive);
    ASSERT_EQ(area.draw_counts[2], 1) << "neither the removed nor the kept object is drawn";
    EXPECT_EQ(area.draw_lists[2][0], &shown);
}

TEST_F(Mira2ObjectMotion, AMapBoundObjectKeepsItsMapPlaceWhileThePlaneScrollsUntilItLeaves) {
    // Scripted scroll at 1.25 pixels a frame to the right.
    WorldWords& w = game_state.world;
    w.scroll_enabled = kGameTrue;
    w.scroll_vel_x = 320;
    w.bg_mode = 4;
    GameObject& o = object_at(0, 40, 100);
    o.flags = kObjFollowsMap;
    const int map_x = 40;
    int frames = 0;
    while (o.head.state != kObjFree && frames < 400) {
        camera_step();
        game_state.objects.draw_counts[2] = 0;
        obj_move(o);
        ++frames;
        if (o.head.state == kObjFree) break;
        ASSERT_EQ(pixels(o.head.x) + pixels(w.plane_a.x), map_x) << "frame " << frames;
        EXPECT_EQ(game_state.objects.draw_counts[2], 1);
    }
    // Freed on the frame its x first passes -72: the scroll reaches 113 pixels.
    EXPECT_EQ(o.head.state, kObjFree);
    EXPECT_EQ(pixels(w.plane_a.x), 113);
    EXPECT_EQ(frames, (113 * 256 + 319) / 320);
}

}  // namespace
