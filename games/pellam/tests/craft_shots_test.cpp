// Craft shots: the launch takes a free shot, the flight of 6 pixels a frame
// ends at 96 pixels of travel or at the view's edge, and the slot returns to
// the craft once; a hit shot shows its end display.
#include <gtest/gtest.h>

#include "games/pellam/program/craft/craft.h"
#include "games/pellam/program/craft/craft_shots.h"
#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/core/objects.h"
#include "games/pellam/tests/program_fixture.h"

namespace {

using namespace pellam;
using pellam_test::machine_after_reset;

class CraftShots : public ::testing::Test {
protected:
    void SetUp() override {
        machine_after_reset();
        set_be16(mem.camera_x, 0x0100);
    }
    // A shot just fired by the craft (state 1, action 0).
    uint8_t* fired(uint8_t* shots, uint8_t* craft, uint16_t x, uint8_t heading, uint8_t free_shots = 1) {
        shots[obj::kState] = 1;
        set_be16(shots + obj::kAction, 0);
        set_be16(shots + obj::kX, x);
        shots[obj::kHeading] = heading;
        craft[craft::kShotsFree] = free_shots;
        return shots;
    }
};

// Frames of flight until the slot is free again; the travel in pixels.
TEST_F(CraftShots, RangeOf96PixelsEitherWay) {
    struct Case {
        uint16_t x;
        uint8_t heading;
        int frames_to_end;  // frames until action 2 (the end display)
    };
    // 6 pixels a frame: ahead, 16 steps reach 96 (past 95); back, 16 steps
    // reach -96 (inside), 17 steps -102.
    const Case cases[] = {{0x0120, 1, 16}, {0x01C0, 3, 17}};
    for (const Case& c : cases) {
        SetUp();
        uint8_t* s = fired(mem.shots_p1, mem.craft_p1, c.x, c.heading);
        int n = 0;
        while (s[obj::kAction] < 2 && n < 100) {
            tr_shots_frame();
            ++n;
        }
        EXPECT_EQ(n, c.frames_to_end) << int(c.heading);
        EXPECT_EQ(mem.craft_p1[craft::kShotsFree], 0) << "the slot is still in use";
        // The end display: 4 frames, then the slot is back.
        int end = 0;
        while (s[obj::kState] != 0 && end < 20) {
            tr_shots_frame();
            ++end;
        }
        EXPECT_EQ(end, 5);
        EXPECT_EQ(mem.craft_p1[craft::kShotsFree], 1);
        EXPECT_EQ(be16(s + obj::kAction), 0);
    }
}

TEST_F(CraftShots, RangeIsMeasuredInWorldXNotOnTheScreen) {
    uint8_t* s = fired(mem.shots_p2, mem.craft_p2, 0x0120, 1);
    for (int f = 0; f < 15; ++f) {
        set_be16(mem.camera_x, static_cast<uint16_t>(be16(mem.camera_x) + 6));  // the view keeps up
        tr_shots_frame();
    }
    EXPECT_EQ(s[obj::kAction], 1) << "15 x 6 = 90 pixels";
    tr_shots_frame();
    EXPECT_EQ(s[obj::kAction], 2);
}

TEST_F(CraftShots, LeavingTheViewFreesTheSlotOnce) {
    struct Case {
        uint16_t x;
        uint8_t heading;
        int frames;
    };
    // From screen X 224 the shot is at 242 after three frames and is freed
    // in the fourth; from 4 heading 3 it is at 254 (the low byte) after one.
    const Case cases[] = {{0x01E0, 1, 4}, {0x0104, 3, 2}};
    for (const Case& c : cases) {
        SetUp();
        uint8_t* s = fired(mem.shots_p1 + kObjectRecordSize, mem.craft_p1, c.x, c.heading);
        int n = 0;
        while (s[obj::kState] != 0 && n < 50) {
            tr_shots_frame();
            ++n;
        }
        EXPECT_EQ(n, c.frames) << c.x;
        EXPECT_EQ(mem.craft_p1[craft::kShotsFree], 1);
        for (int f = 0; f < 10; ++f) tr_shots_frame();
        EXPECT_EQ(mem.craft_p1[craft::kShotsFree], 1) << "returned once";
    }
    // Leaving the view and reaching the range in the same frame.
    SetUp();
    uint8_t* s = fired(mem.shots_p1, mem.craft_p1, 0x01F0, 1);
    set_be16(s + 34, 0x0196);  // 96 pixels back once it has moved
    s[obj::kAction] = 1;
    set_ref_field(s + obj::kMotion, shot_motion);
    set_ref_field(s + obj::kAnim, shot_scripts);
    tr_shots_frame();
    EXPECT_EQ(s[obj::kState], 0);
    EXPECT_EQ(mem.craft_p1[craft::kShotsFree], 2);
    for (int f = 0; f < 10; ++f) tr_shots_frame();
    EXPECT_EQ(mem.craft_p1[craft::kShotsFree], 2);
}

TEST_F(CraftShots, AHitShotShowsItsEndAndReturns) {
    uint8_t* s = fired(mem.shots_p2, mem.craft_p2, 0x0150, 1, 2);
    tr_shots_frame();
    EXPECT_EQ(mem.craft_p2[craft::kShotsFree], 1);
    // The shot hits: state 2, action 2.
    s[obj::kState] = 2;
    set_be16(s + obj::kAction, 0x0200);
    const uint16_t x = be16(s + obj::kX);
    for (int f = 0; f < 5; ++f) tr_shots_frame();
    EXPECT_EQ(be16(s + obj::kX), x) << "it no longer flies";
    EXPECT_EQ(s[obj::kState], 0);
    EXPECT_EQ(mem.craft_p2[craft::kShotsFree], 2);
    const uint8_t code = s[obj::kSpriteCode];
    EXPECT_TRUE(code == shot_scripts[7] || code == shot_scripts[10]) << "the end script";
}

TEST_F(CraftShots, FireThenFlyFromTheCraft) {
    uint8_t* c = mem.craft_p1;
    c[obj::kState] = 1;
    set_be16(c + obj::kX, 0x0150);
    c[obj::kY] = 90;
    c[obj::kHeading] = 3;
    c[craft::kShotsFree] = 2;
    c[craft::kInput] = kCraftFire;
    mem.event_player = 1;
    cpu.x = c;
    tr_craft_fire();
    tr_shots_frame();
    EXPECT_EQ(c[craft::kShotsFree], 1);
    EXPECT_EQ(be16(mem.shots_p1 + obj::kX), 0x014A);
    EXPECT_EQ(mem.shots_p1[obj::kY], 90);
    EXPECT_EQ(be16(mem.shots_p1 + 34), 0x0150);
}

}  // namespace
