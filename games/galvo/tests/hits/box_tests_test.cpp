// The box tests: mirrored offsets, signed overlaps, the body box a blow takes
// by its depth, the weak spot and the long reach.
#include "games/galvo/engine/hits/box_tests.h"

#include <gtest/gtest.h>

#include "games/galvo/tests/hits/hits_guard.h"

namespace galvo {
namespace {

using BoxTests = HitsGuard;

// Push boxes: side 0's entry 1, side 1's entry 2. With w the half-width sum
// and d = ax - bx, the overlap is w + d when d < 0, else d - w; the same for
// y with the half-height sum.
TEST_F(BoxTests, PushBoxesMirrorTheirOffsetsAndGiveSignedOverlaps) {
    struct Case {
        const char* what;
        int16_t x0;
        uint8_t facing0;
        int16_t y1;
        uint8_t box0;
        int32_t result;
        int16_t overlap_x, overlap_y;
    } const cases[] = {
        // ax 110, bx 130: d -20, w 30; ay = by: e 0, h 40.
        {"left of the other, offset toward it", 100, 0, 40, 1, 1, 10, -40},
        {"facing 1 mirrors the offset: ax 90, d -40", 100, 1, 40, 1, 0, 0, 0},
        {"right of the other, facing 1: ax 150, d 20", 160, 1, 40, 1, 1, -10, -40},
        {"edges just touch: d -30", 90, 0, 40, 1, 1, 0, -40},
        {"one pixel apart: d -31", 89, 0, 40, 1, 0, 0, 0},
        {"other 40 higher: e -40", 100, 0, 80, 1, 1, 10, 0},
        {"other 41 higher", 100, 0, 81, 1, 0, 0, 0},
        {"no push box in the frame", 100, 0, 40, 0, 0, 0, 0},
    };
    set_box(5, 1, 10, 20, 15, 20);
    set_box(5, 2, 0, 20, 15, 20);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fighters[0].set_x_px(c.x0), fighters[0].facing = c.facing0;
        fighters[1].set_x_px(130), fighters[1].facing = 0;
        fighters[1].set_y_px(c.y1);
        frame(0)[kPushBoxByte] = c.box0;
        frame(1)[kPushBoxByte] = 2;
        overlap_x = overlap_y = 0;
        EXPECT_EQ(push_box_test(&fighters[0], &fighters[1]), c.result);
        if (c.result) {
            EXPECT_EQ(overlap_x, c.overlap_x);
            EXPECT_EQ(overlap_y, c.overlap_y);
        }
    }
}

// Side 0's attack box at x 130, y 80 (half sizes 10) against side 1's body
// boxes at x 130, each (0, dy, 10, 10): dy 40 is 20 deep, 45 and 35 are 15,
// 30 is 10, 70 misses.
TEST_F(BoxTests, TheDeeperBodyBoxTakesTheBlowAndTiesGoToTheLowerBox) {
    struct Case {
        const char* what;
        int8_t dy[3];  // 0: the frame names no such box
        int32_t result;
        uint8_t box;
    } const cases[] = {
        {"none overlaps", {70, 70, 0}, 0, 0},
        {"box 2 alone", {0, 0, 40}, 1, 2},
        {"two: box 1 deeper", {45, 40, 0}, 1, 1},
        {"two at equal depth: box 0 over box 2", {45, 0, 35}, 1, 0},
        {"two at equal depth: box 1 over box 2", {0, 35, 45}, 1, 1},
        {"three at equal depth: box 1", {40, 40, 40}, 1, 1},
        {"three, box 1 shallower than box 0: the deeper of 0 and 2, tie 0", {40, 45, 40}, 1, 0},
        {"three, box 1 shallower: box 2 deeper than box 0", {45, 30, 40}, 1, 2},
        {"three, box 1 not shallower: the deeper of 1 and 2", {30, 45, 40}, 1, 2},
        {"three, box 1 not shallower and deepest", {45, 40, 30}, 1, 1},
    };
    face_off(100, 130);
    fighters[0].facing = 0;
    uint8_t* a = attack(0);
    a[0] = 30, a[1] = 40, a[2] = 10, a[3] = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < 3; ++i) {
            set_box(i, 1, 0, c.dy[i], 10, 10);
            frame(1)[kBodyBoxByte + i] = c.dy[i] == 0 ? 0 : 1;
        }
        hit_box = 7;
        ASSERT_EQ(hurt_test(&fighters[0], &fighters[1], a), c.result);
        if (c.result) {
            EXPECT_EQ(hit_box, c.box);
            EXPECT_EQ(box_b_centre.x, 130);
            EXPECT_EQ(box_b_centre.y, 40 + c.dy[c.box]);
            EXPECT_EQ(box_a_centre.x, 130);
            EXPECT_EQ(box_a_centre.y, 80);
        }
    }
}

TEST_F(BoxTests, TheWeakSpotCountsOnlyWhenTheFrameNamesItAndTheBoxMeetsIt) {
    struct Case {
        const char* what;
        uint8_t weak_index;
        int8_t weak_dy;
        uint8_t weak_hit;
    } const cases[] = {
        {"no weak spot in the frame", 0, 40, 0},
        {"met", 1, 40, 1},
        {"named but missed", 1, 90, 0},
    };
    face_off(100, 130);
    fighters[0].facing = 0;
    uint8_t* a = attack(0);
    a[0] = 30, a[1] = 40, a[2] = 10, a[3] = 10;
    set_box(0, 1, 0, 40, 10, 10);
    frame(1)[kBodyBoxByte] = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        set_box(3, 1, 0, c.weak_dy, 5, 5);
        frame(1)[kWeakSpotByte] = c.weak_index;
        ASSERT_EQ(hurt_test(&fighters[0], &fighters[1], a), 1);
        EXPECT_EQ(weak_spot_hit, c.weak_hit);
        EXPECT_EQ(box_b_centre.y, 80);  // the body box's centre stays the struck point
    }
}

// A negative hit id reaches minus its unsigned value: id -56 (200) from x 300
// facing 0 puts the box at x 100, where byte 0 (30) would put it at 330.
TEST_F(BoxTests, ANegativeHitIdReachesMinusItsUnsignedValue) {
    fighters[0].set_x_px(300), fighters[0].facing = 0;
    fighters[1].set_x_px(100), fighters[1].facing = 0;
    uint8_t* a = attack(0);
    a[0] = 30, a[1] = 40, a[2] = 10, a[3] = 10;
    set_box(0, 1, 0, 40, 10, 10);
    frame(1)[kBodyBoxByte] = 1;
    a[kAttackId] = 5;
    EXPECT_EQ(hurt_test(&fighters[0], &fighters[1], a), 0);
    a[kAttackId] = uint8_t(-56);
    ASSERT_EQ(hurt_test(&fighters[0], &fighters[1], a), 1);
    EXPECT_EQ(box_a_centre.x, 100);
    fighters[0].facing = 1;  // mirrored: 300 + 200
    fighters[1].set_x_px(500);
    EXPECT_EQ(hurt_test(&fighters[0], &fighters[1], a), 1);
}

}  // namespace
}  // namespace galvo
