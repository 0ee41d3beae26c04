// The player's movement steps: the set-ups of standing, walking and the
// jump (by the pad's direction, the second jump, the fast-movement flag),
// gravity's cap, the landing test's line and the object under the feet, the
// ladder cell test and the ladder's choice.
#include <gtest/gtest.h>

#include "games/morevant/program/player/player_air.h"
#include "games/morevant/program/player/player_motion.h"
#include "games/morevant/program/player/player_object.h"
#include "games/morevant/tests/player/player_fixture.h"

namespace morevant::test {
namespace {

using PlayerMotionTest = PlayerTest;

TEST_F(PlayerMotionTest, StandingClearsThePhaseAndRestartsSequenceThree) {
    obj::f(obj::kRunFlags) = 0xC1;
    for (uint32_t c : {0x14F6u, 0x14CCu, 0x14BCu, 0x14C6u}) b(c) = 5;
    obj::f(obj::kHitCode) = 0xFF;
    obj::f(0x1D) = 2;
    obj::f(obj::kFacing) = 1;
    xr_player_stand_reset();
    EXPECT_EQ(obj::f(obj::kRunFlags), 0xC0);
    for (uint32_t c : {0x14F6u, 0x14CCu, 0x14BCu, 0x14C6u}) EXPECT_EQ(b(c), 0) << std::hex << c;
    EXPECT_EQ(obj::f(obj::kHitCode), 0);
    EXPECT_EQ(obj::f(0x1D), 0);
    EXPECT_EQ(obj::f(obj::kDirection), 1);
    EXPECT_EQ(obj::f(obj::kScriptWanted), 3);
    EXPECT_EQ(obj::f(obj::kScriptIndex), 0xFF);
    EXPECT_EQ(obj::w(obj::kScriptTableLo), 0x2000);
}

TEST_F(PlayerMotionTest, TheWalkTakesItsSpeedFromTheFastMovementFlag) {
    for (uint8_t fast : {0, 1}) {
        b(0x1F98) = fast;
        xr_player_walk_start();
        EXPECT_EQ(obj::l(obj::kVelX), fast ? writer::kPlayerFastWalkSpeed : writer::kPlayerWalkSpeed);
        EXPECT_EQ(obj::f(obj::kScriptWanted), 0);
    }
}

struct JumpCase {
    uint8_t pad, second, fast;
    uint32_t vx;
    int32_t vy;
    uint8_t sequence;
    uint8_t facing;
};

// The jump's sequence and motion by the pad's direction bits: first jumps
// rise 4 pixels a frame, second ones 3; aside only with one direction; the
// fast-movement flag's aside speed for the even motion entries.
TEST_F(PlayerMotionTest, TheJumpTakesItsMotionByThePadsDirection) {
    const uint32_t aside = writer::kPlayerJumpAside;
    const int32_t rise = -static_cast<int32_t>(writer::kPlayerJumpRise);
    const int32_t rise2 = -static_cast<int32_t>(writer::kPlayerSecondJumpRise);
    const JumpCase cases[] = {
        {0x00, 0, 0, 0, rise, 5, 0},         {0x01, 0, 0, aside, rise, 6, 0},     {0x02, 0, 0, aside, rise, 6, 1},
        {0x03, 0, 0, 0, rise, 5, 0},         {0x01, 1, 0, aside, rise2, 10, 0},   {0x00, 1, 0, 0, rise2, 9, 0},
        {0x00, 0, 1, 0x150, rise, 5, 0},     {0x01, 0, 1, aside, rise, 6, 0},  // entry 0x3F is odd: kept
    };
    for (const JumpCase& k : cases) {
        b(0x02B8) = k.pad;
        b(0x14BC) = k.second;
        b(0x1F98) = k.fast;
        b(0x14CC) = 0;
        obj::f(obj::kFacing) = 0;
        xr_player_jump_start();
        EXPECT_EQ(obj::l(obj::kVelX), k.vx) << int(k.pad) << " " << int(k.second) << " " << int(k.fast);
        EXPECT_EQ(obj::l(obj::kVelY), static_cast<uint32_t>(k.vy) & 0xFFFFFF) << int(k.pad);
        EXPECT_EQ(obj::f(obj::kAccel), writer::kPlayerGravity);
        EXPECT_EQ(obj::f(obj::kScriptWanted), k.sequence) << int(k.pad) << " " << int(k.second);
        EXPECT_EQ(obj::f(obj::kFacing), k.facing);
        EXPECT_EQ(obj::f(obj::kDirection), k.facing);
        EXPECT_EQ(b(0x14CC), 1);
    }
}

// Falling at 7 pixels a frame or more becomes exactly 6, the acceleration
// gone; rising is never capped.
TEST_F(PlayerMotionTest, GravityCapsTheFallAtSixPixels) {
    struct Case {
        uint32_t vy;
        uint8_t accel;
        uint32_t after;
        uint8_t accel_after;
    };
    const Case cases[] = {
        {0x0006FF, 0x01, 0x000600, 0},  // 6.996 + 1/256 = 7: capped
        {0x0006C0, 0x20, 0x0006E0, 0x20},
        {0x0007FF, 0x00, 0x000600, 0},
        {0xFFF900, 0x20, 0xFFF920, 0x20},  // rising fast: no cap
    };
    for (const Case& k : cases) {
        obj::set_l(obj::kVelY, k.vy);
        obj::set_l(obj::kVelX, 0);
        obj::f(obj::kAccel) = k.accel;
        xr_player_gravity();
        EXPECT_EQ(obj::l(obj::kVelY), k.after) << std::hex << k.vy;
        EXPECT_EQ(obj::f(obj::kAccel), k.accel_after) << std::hex << k.vy;
    }
}

// No landing more than $E0 below the view's limit; on an object without a
// probe; over nothing no landing.
TEST_F(PlayerMotionTest, TheLandingTestKeepsToItsLineAndTakesTheObjectUnderTheFeet) {
    cells::set_w(0x19E8, 0x0100);
    obj::set_w(obj::kProbeTable, 0xB9C4 ^ 0x8000);
    b(0x14C3) = 1;
    obj::set_w(obj::kY, 0x01E0);
    xr_player_landing_test();
    EXPECT_FALSE(z()) << "on the line, on an object";
    obj::set_w(obj::kY, 0x01E1);
    xr_player_landing_test();
    EXPECT_TRUE(z()) << "below the line";
    EXPECT_EQ(*reg_a.w, 0);
    b(0x14C3) = 0;
    obj::set_w(obj::kY, 0x0100);
    xr_player_landing_test();
    EXPECT_TRUE(z()) << "empty map under the feet";
    obj::set_l(obj::kVelY, 0xFFFF00);  // rising
    b(0x14C3) = 1;
    xr_player_landing_check();
    EXPECT_TRUE(z()) << "rising never lands";
    EXPECT_EQ(*reg_a.w, 0);
}

// Rising into a solid ceiling (block 1 under the head's point, attribute 1
// full): y back to the frame's start, the velocity cleared, the
// acceleration kept; a pass-through ceiling ($3E counted) lets the rise go
// on; not rising: C set at once.
TEST_F(PlayerMotionTest, ACeilingStopsTheRiseAndKeepsTheFall) {
    obj::set_w(obj::kProbeTable, 0xB9C4 ^ 0x8000);
    const int16_t head = writer::kPlayerProbePoints[2].dy;
    cells::set_w(0x14BE, 0x0108);  // the frame's start x
    cells::set_w(0x14C1, 0x00C0);  // and y
    obj::set_w(obj::kX, 0x0108);
    obj::set_w(obj::kY, 0x00BC);
    // The block under the head's point: the map entry for block 1.
    const uint32_t y = static_cast<uint32_t>(0x00BC + head), x = 0x0108 - writer::kPlayerProbePoints[2].dx;
    const uint32_t entry = 2 * (((y & 0xF0) << 2) | ((x & 0xF0) >> 3) | ((x >> 8) & 3) << 10 | ((y >> 8) & 1) << 12);
    cells::set_w(0xB000 + entry, 0x0002);  // block 1
    cells::b(0xF001) = 0x01;
    for (const bool pass_through : {true, false}) {
        cells::b(0x0324) = pass_through ? 1 : 0x80;
        cells::b(0x0325) = pass_through ? 1 : 0;
        obj::set_l(obj::kVelY, 0xFFFC80);
        obj::f(obj::kAccel) = writer::kPlayerGravity;
        obj::set_w(obj::kY, 0x00BC);
        xr_player_ceiling_check();
        EXPECT_TRUE(c()) << pass_through;
        EXPECT_EQ(obj::w(obj::kY), pass_through ? 0x00BC : 0x00C0) << pass_through;
        EXPECT_EQ(obj::l(obj::kVelY), pass_through ? 0xFFFC80u : 0u) << pass_through;
        EXPECT_EQ(obj::f(obj::kAccel), writer::kPlayerGravity) << "the fall kept";
    }
    cells::set_w(0xB000 + entry, 0);
    obj::set_l(obj::kVelY, 0xFFFC80);
    xr_player_ceiling_check();
    EXPECT_FALSE(c()) << "nothing above";
    obj::set_l(obj::kVelY, 0x000100);
    xr_player_ceiling_check();
    EXPECT_TRUE(c()) << "not rising";
}

TEST_F(PlayerMotionTest, TheLadderCellTestTakesTheStagesRange) {
    b(0x0328) = 0x40;
    b(0x0329) = 3;
    const std::pair<uint8_t, bool> cases[] = {{0x3F, false}, {0x40, true}, {0x42, true}, {0x43, false}, {0x00, false}};
    for (const auto& [cell, ladder] : cases) {
        *direct_cell(0x3F) = cell;
        xr_player_ladder_cell_test();
        EXPECT_EQ(c(), !ladder) << std::hex << int(cell);
    }
}

// The ladder's choice: nothing on an object or in the shooting pose; up
// held answers 1 (the caller probes); down over no ladder 0.
TEST_F(PlayerMotionTest, TheLadderChoiceAnswersByThePadAndThePose) {
    obj::set_w(obj::kProbeTable, 0xB9C4 ^ 0x8000);
    b(0x0329) = 0;  // no ladder cells
    struct Case {
        uint8_t pad, on_object, pose;
        uint16_t answer;
    };
    const Case cases[] = {{0x08, 0, 0, 1}, {0x08, 1, 0, 0}, {0x08, 0, 1, 0}, {0x04, 0, 0, 0}, {0x00, 0, 0, 0}};
    for (const Case& k : cases) {
        b(0x02B8) = k.pad;
        b(0x14C3) = k.on_object;
        b(0x14B1) = k.pose;
        xr_player_ladder_decide();
        EXPECT_EQ(*reg_a.w, k.answer) << int(k.pad) << int(k.on_object) << int(k.pose);
    }
}

TEST_F(PlayerMotionTest, TheFacingFollowsOneDirectionAndKeepsItForBoth) {
    const std::pair<uint8_t, uint8_t> cases[] = {{0x01, 0}, {0x02, 1}, {0x03, 1}, {0x00, 1}};
    obj::f(obj::kFacing) = 0;
    for (const auto& [pad, facing] : cases) {
        b(0x02B8) = pad;
        xr_player_face_by_pad();
        EXPECT_EQ(obj::f(obj::kFacing), facing) << int(pad);
        EXPECT_EQ(*reg_y.w, pad & 3);
    }
}

}  // namespace
}  // namespace morevant::test
