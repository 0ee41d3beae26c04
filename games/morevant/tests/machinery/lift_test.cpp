// The lift through the object pass: a boarding lift touched slides 16
// pixels aside, takes the player on board, jumps 44 pixels down on the y
// pixel's low byte alone and climbs back home in 22 frames; one touched
// while the player rides does nothing. An exit lift touched while the
// player rides (and the player is not busy) sends the player's task to its
// exit routine with sound 0x44 (not with +0x07 bit 0 set), sinks 48 pixels,
// lets the player off and slides back home.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/machinery/lift.h"
#include "games/morevant/program/player/player_resume_routines.h"
#include "games/morevant/program/runtime/code_addresses.h"
#include "games/morevant/tests/enemies/enemy_fixture.h"
#include "games/morevant/tests/support/sound_command_observer.h"

namespace morevant::test {
namespace {

struct LiftSeen {
    uint32_t slot = 0;
    std::vector<uint16_t> xs, ys;
    std::vector<uint8_t> riding;
    std::vector<int> sounds;
};
LiftSeen& ls() {
    static LiftSeen s;
    return s;
}

void look() {
    LiftSeen& s = ls();
    obj::at(s.slot, obj::kRunFlags) |= 0x40;
    s.xs.push_back(obj::at_w(s.slot, obj::kX));
    s.ys.push_back(obj::at_w(s.slot, obj::kY));
    s.riding.push_back(cells::b(kLiftRiding));
}

constexpr uint16_t kHomeX = 0x0180;

class LiftRunTest : public EnemyRunTest {
protected:
    void SetUp() override {
        EnemyRunTest::SetUp();
        ls() = LiftSeen{};
        each_frame() = look;
        sound_command_observer = [](int32_t c) { ls().sounds.push_back(c & 0xFF); };
    }
    void TearDown() override {
        sound_command_observer = nullptr;
        EnemyRunTest::TearDown();
    }
    // The lift and the player on it (the type's box 16 x 16), the priority
    // bits of slots 0, 50 and 51 at 1.
    static void lift_at(uint8_t variant, uint16_t y, uint8_t riding, uint8_t busy) {
        stage_start();
        step_script(0x22, 0x12, 0x2400, {8});
        step_script(0x22, 0x14, 0x2410, {8});
        rom_bytes(0, kPlayerBoxes + 2 * kLiftType, {16, 16});
        for (const uint32_t f : {kPlayerRunFlags, kCompanionRunFlags50, kCompanionRunFlags51}) cells::b(f) = 0xD5;
        cells::b(kLiftRiding) = riding;
        cells::b(kPlayerBusy) = busy;
        cells::set_w(kPlayerX, kHomeX);
        cells::set_w(kPlayerY, y);
        cells::set_w(kPlayerTouchY, y);
        cells::set_w(0x14D8, 0);
        ls().slot = place(kLiftType, variant, kHomeX, y);
    }
};

// y 0x01E0: the jump's 0xE0 + 0x2C shows 0x0C with the high byte kept.
TEST_F(LiftRunTest, ABoardingLiftJumpsOnTheLowByteAndClimbsBack) {
    test_program().arm = [] { lift_at(0x10, 0x01E0, 0, 0); };
    run_fresh(40);
    const LiftSeen& s = ls();
    ASSERT_GE(s.xs.size(), 40u);
    // Frame 1 its start; frame 2 its first touch; slide frames 3-10 (the
    // side 0: to smaller x), the board in frame 10.
    EXPECT_EQ(s.xs[1], kHomeX);
    EXPECT_EQ(s.xs[2], kHomeX - 2);
    EXPECT_EQ(s.xs[8], kHomeX - 14);
    EXPECT_EQ(s.xs[9], kHomeX);
    EXPECT_EQ(s.ys[9], 0x010C);
    EXPECT_EQ(s.riding[8], 0);
    EXPECT_EQ(s.riding[9], 2);  // +0x07 bit 4
    EXPECT_EQ(cells::w(kPlayerProbes), kRidingProbes);
    for (const uint32_t f : {kPlayerRunFlags, kCompanionRunFlags50, kCompanionRunFlags51}) EXPECT_EQ(cells::b(f), 0xE5);
    // 22 frames of 2 back up: home by frame 32, and held there.
    EXPECT_EQ(s.ys[10], 0x010A);
    EXPECT_EQ(s.ys[30], 0x01E2);
    EXPECT_EQ(s.ys[31], 0x01E0);
    EXPECT_EQ(s.ys[39], 0x01E0);
    EXPECT_EQ(s.xs[39], kHomeX);
}

TEST_F(LiftRunTest, ABoardingLiftTouchedWhileThePlayerRidesStaysPut) {
    test_program().arm = [] { lift_at(0x01, 0x0100, 1, 0); };
    run_fresh(30);
    const LiftSeen& s = ls();
    EXPECT_TRUE(std::all_of(s.xs.begin(), s.xs.end(), [](uint16_t x) { return x == kHomeX; }));
    EXPECT_TRUE(std::all_of(s.ys.begin(), s.ys.end(), [](uint16_t y) { return y == 0x0100; }));
}

struct ExitCase {
    uint8_t variant;
    uint8_t riding, busy;
    bool leaves, redirects;
};

class ExitLiftTest : public LiftRunTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ExitLiftTest, ItSinksAndLetsThePlayerOffOnlyWhileTheyRide) {
    static ExitCase c;
    c = GetParam();
    test_program().arm = [] {
        lift_at(c.variant, 0x0100, c.riding, c.busy);
        cells::set_l(kPlayerResume, 0);
    };
    run_fresh(40);
    const LiftSeen& s = ls();
    ASSERT_GE(s.ys.size(), 40u);
    const bool heard = std::find(s.sounds.begin(), s.sounds.end(), 0x44) != s.sounds.end();
    EXPECT_EQ(heard, c.redirects);
    EXPECT_EQ(cells::l(kPlayerResume) & 0xFFFFFF, c.redirects ? code_address_of(xr_player_lift_exit_entry) : 0u);
    if (!c.leaves) {
        EXPECT_EQ(s.riding.back(), c.riding);
        EXPECT_TRUE(std::all_of(s.ys.begin(), s.ys.end(), [](uint16_t y) { return y == 0x0100; }));
        return;
    }
    // Touched in frame 2; sinking frames 3-26, 2 a frame; the release in
    // frame 26 (home y, 16 aside: bit 0 to larger x), 8 frames back.
    EXPECT_EQ(s.ys[2], 0x0102);
    EXPECT_EQ(s.ys[24], 0x012E);
    EXPECT_EQ(s.riding[24], c.riding);
    EXPECT_EQ(s.ys[25], 0x0100);
    EXPECT_EQ(s.riding[25], 0);
    const int aside = (c.variant & 1) != 0 ? 16 : -16;
    EXPECT_EQ(s.xs[25], kHomeX + aside);
    EXPECT_EQ(s.xs[26], kHomeX + aside - aside / 8);
    EXPECT_EQ(s.xs[33], kHomeX);
    EXPECT_EQ(cells::w(kPlayerProbes), kWalkingProbes);
    for (const uint32_t f : {kPlayerRunFlags, kCompanionRunFlags50, kCompanionRunFlags51}) EXPECT_EQ(cells::b(f), 0xD5);
}

INSTANTIATE_TEST_SUITE_P(Variants, ExitLiftTest,
                         ::testing::Values(ExitCase{0x02, 1, 0, true, true},    // bit 0 clear: redirected
                                           ExitCase{0x03, 2, 0, true, false},   // bit 0 set: off, quietly
                                           ExitCase{0x02, 0, 0, false, false},  // nobody rides
                                           ExitCase{0x02, 1, 1, false, false}));  // the player busy

}  // namespace
}  // namespace morevant::test
