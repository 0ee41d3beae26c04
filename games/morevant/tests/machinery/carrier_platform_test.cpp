// The carrier platform through the object pass: boarded by a player falling
// onto it, it carries the player forward, speeding up; the player stepping
// off stops it at once, and after its pause it drifts back to its rest and
// waits again; a late jump lets it go on alone, past the stretch's end it
// falls, and at x 2048 or behind the left edge it ends with its top; with no
// free slot it ends at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/machinery/carrier_platform.h"
#include "games/morevant/program/objects/end_sequences.h"
#include "games/morevant/tests/enemies/enemy_fixture.h"
#include "games/morevant/tests/support/sound_command_observer.h"

namespace morevant::test {
namespace {

struct CarrierSeen {
    int frame = 0;
    uint32_t slot = 0, top = 0;
    int gone_on = 0, top_gone_on = 0;
    std::vector<uint8_t> phases;
    std::vector<uint16_t> xs, player_xs;
    std::vector<int> sounds;
    void (*each)() = nullptr;
};
CarrierSeen& cr() {
    static CarrierSeen s;
    return s;
}

void look() {
    CarrierSeen& s = cr();
    ++s.frame;
    if (s.each != nullptr) s.each();
    cells::set_w(kPlayerTouchY, cells::w(kPlayerY));
    if (s.top == 0) s.top = obj::at_w(s.slot, kCarrierTop);
    if (s.top != 0 && s.top_gone_on == 0 && obj::at(s.top, obj::kState) == 0) s.top_gone_on = s.frame;
    if (obj::at(s.slot, obj::kState) == 0) {
        if (s.gone_on == 0) s.gone_on = s.frame;
        return;
    }
    obj::at(s.slot, obj::kRunFlags) |= 0x40;
    s.phases.push_back(obj::at(s.slot, kCarrierPhase));
    s.xs.push_back(obj::at_w(s.slot, obj::kX));
    s.player_xs.push_back(cells::w(kPlayerX));
}

class CarrierRunTest : public EnemyRunTest {
protected:
    void SetUp() override {
        EnemyRunTest::SetUp();
        cr() = CarrierSeen{};
        each_frame() = look;
        sound_command_observer = [](int32_t c) { cr().sounds.push_back(c & 0xFF); };
    }
    void TearDown() override {
        sound_command_observer = nullptr;
        EnemyRunTest::TearDown();
    }
    // The carrier at x, its box 24 x 24, the player falling onto it (in the
    // air, not rising) from frame 3 on.
    static void carrier_at(uint16_t x) {
        stage_start();
        step_script(0x21, 0xA0, 0x2400, {8});
        step_script(0x21, 0xA2, 0x2410, {8});
        rom_bytes(0, kPlayerBoxes + 2 * kCarrierType, {24, 24});
        cells::set_w(0x14D8, 0);
        cells::set_w(kPlayerX, 0x0000);
        cells::set_w(kPlayerY, 0x0100);  // 16 above the carrier (moved 16 down at its start)
        cells::b(kPlayerAirborne) = 1;
        cells::b(0x0457) = 0;
        cr().slot = place(kCarrierType, 0, x, 0x0100);
    }
    static void player_over_carrier() { cells::set_w(kPlayerX, obj::at_w(cr().slot, obj::kX)); }
};

TEST_F(CarrierRunTest, WithNoFreeSlotItEndsAtOnce) {
    test_program().arm = [] {
        carrier_at(0x0300);
        uint16_t s = 0;
        do xr_alloc_object_slot(s);
        while (!cells::flag(kFlagN));
    };
    run_fresh(3);
    EXPECT_EQ(cr().gone_on, 1);
}

// Boarded in frame 3, carried 20 frames with the player on it, stepped off
// in frame 23 (the player walks away): stopped in frame 24, paused 24
// frames, drifting back to 1123 and resting in phase 0.
TEST_F(CarrierRunTest, ThePlayerSteppingOffStopsItAndItDriftsBackToRest) {
    test_program().arm = [] {
        carrier_at(0x0480);
        rom_bytes(0, 0xA5FD + 3, {0, 0, 0});
        cr().each = [] {
            CarrierSeen& s = cr();
            if (s.frame == 2) player_over_carrier();
            if (s.frame == 4) cells::b(kPlayerAirborne) = 0;  // landed
            if (s.frame == 23) cells::set_w(kPlayerX, 0x0100);
        };
    };
    run_fresh(300);
    const CarrierSeen& s = cr();
    ASSERT_GE(s.phases.size(), 300u);
    EXPECT_EQ(s.phases[1], 0);
    EXPECT_EQ(s.phases[2], 1);  // boarded in frame 3
    EXPECT_EQ(std::count(s.sounds.begin(), s.sounds.end(), 0x3D), 1);
    // Carried: the player's x follows the carrier's.
    EXPECT_GT(s.xs[21], s.xs[3]);
    EXPECT_EQ(s.player_xs[21] - s.player_xs[3], s.xs[21] - s.xs[3]);
    // Frame 24 sees the player gone: stopped at once.
    EXPECT_EQ(s.phases[22], 1);
    EXPECT_EQ(s.phases[23], 2);
    EXPECT_EQ(s.xs[23], s.xs[24]);
    EXPECT_NE(std::find(s.sounds.begin(), s.sounds.end(), 0xF1), s.sounds.end());
    // 24 frames of pause (frames 25-48, the last one turning to phase 3),
    // then the drift back 0x50 a frame.
    EXPECT_EQ(s.phases[46], 2);
    EXPECT_EQ(s.phases[47], 3);
    EXPECT_EQ(s.xs[47], s.xs[23]);
    EXPECT_LT(s.xs[60], s.xs[47]);
    // At 1123 or below: the rest, phase 0, standing.
    EXPECT_EQ(s.phases.back(), 0);
    EXPECT_LE(s.xs.back(), kCarrierRestAt);
    EXPECT_EQ(s.xs.back(), s.xs[s.xs.size() - 2]);
}

// A jump past 1344 of the stretch: it goes on alone, speeding up to its
// top speed, falls past 1847 and ends with its top at 2048.
TEST_F(CarrierRunTest, AfterALateJumpItGoesOnFallsAndEndsWithItsTop) {
    test_program().arm = [] {
        carrier_at(0x0540);
        cr().each = [] {
            CarrierSeen& s = cr();
            if (s.frame == 2) player_over_carrier();
            if (s.frame == 4) cells::b(kPlayerAirborne) = 0;
            if (s.frame == 30) {
                cells::b(kPlayerAirborne) = 1;
                cells::b(0x0457) = 0xFF;  // rising
            }
        };
    };
    run_fresh(600);
    const CarrierSeen& s = cr();
    ASSERT_GT(s.gone_on, 0);
    EXPECT_EQ(s.top_gone_on, s.gone_on);
    // Never stopped: phases 1 and then 4 only after the boarding.
    for (size_t i = 2; i < s.phases.size(); ++i) EXPECT_TRUE(s.phases[i] == 1 || s.phases[i] == 4) << i;
    EXPECT_EQ(s.phases.back(), 4);
    EXPECT_GE(s.xs.back(), 0x0737);
}

TEST_F(CarrierRunTest, BehindTheLeftEdgeItTakesItsTopAlong) {
    test_program().arm = [] {
        carrier_at(0x0300);
        cr().each = [] {
            if (cr().frame == 5) cells::set_w(kBorderLeft, 0x0301);
        };
    };
    run_fresh(10);
    EXPECT_EQ(cr().gone_on, 6);
    EXPECT_EQ(cr().top_gone_on, 6);
}

}  // namespace
}  // namespace morevant::test
