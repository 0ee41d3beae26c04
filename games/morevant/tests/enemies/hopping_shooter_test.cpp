// The hopping shooter through the object pass on a ground row: it
// stands its random time, crouches and waits, jumps the higher jump first
// and the other next, and fires one shot a jump when its firing animation
// reaches frame 1 at the top of the jump; no ground under it, it is deleted.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "games/morevant/program/enemies/ground/hopping_shooter.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/tests/enemies/enemy_fixture.h"

namespace morevant::test {
namespace {

constexpr uint16_t kGround = 0x0100;
struct HopLook {
    int frame = 0;
    uint32_t slot = 0;
    std::vector<int> shots;
    std::vector<int> jump_starts;
    std::vector<uint16_t> tops;
    bool airborne = false;
    int ground_gone_on = 0;
};
HopLook& hl() {
    static HopLook l;
    return l;
}

void look() {
    HopLook& l = hl();
    ++l.frame;
    const uint32_t s = l.slot;
    if (obj::at(s, obj::kState) == 0) return;
    obj::at(s, obj::kRunFlags) |= 0x40;
    const uint16_t y = obj::at_w(s, obj::kY);
    if (!l.airborne && y < kGround) {
        l.airborne = true;
        l.jump_starts.push_back(l.frame);
        l.tops.push_back(y);
    }
    if (l.airborne) l.tops.back() = std::min(l.tops.back(), y);
    if (l.airborne && y >= kGround) l.airborne = false;
    if (l.ground_gone_on != 0 && l.frame == l.ground_gone_on)
        for (uint32_t i = 0; i < 64 * 64; ++i) cells::b(0xB000 + i) = 0;
}

class HopShooterRunTest : public EnemyRunTest {
protected:
    void SetUp() override {
        EnemyRunTest::SetUp();
        hl() = HopLook{};
        each_frame() = look;
        test_program().types[kHopShotType].start = [] {
            note("shot " + std::to_string(hl().frame));
            hl().shots.push_back(hl().frame);
            xr_obj_delete_and_exit();
        };
    }
    // Standing 5 frames (list 38); jumps of 4 and 2 pixels a frame up
    // (motions 0x1B and 0x1A) under a pull of 1/8 pixel; no level range;
    // the firing animation's frame 1 after 4 frames.
    static void arm_shooter() {
        stage_start();
        ground_from_y(kGround);
        pick_list(0x26, {5});
        rom_byte(0, 0xB362 + 0x1B, 0xFC);
        rom_byte(0, 0xB318 + 0x1B, 0xFF);
        rom_byte(0, 0xB362 + 0x1A, 0xFE);
        rom_byte(0, 0xB318 + 0x1A, 0xFF);
        rom_byte(0, 0xB3F6 + 0x1B, 0x20);
        rom_byte(0, 0xB3F6 + 0x1A, 0x20);
        step_script(0x22, 0x46, 0x2400, {0x20});
        step_script(0x22, 0x48, 0x2410, {0x20});
        step_script(0x22, 0x4A, 0x2420, {0x20});
        step_script_frames(0x22, 0x4C, 0x2430, {{4, 0}, {8, 1}, {0x40, 2}});
        hl().slot = place(kHopShooterType, 0, 0x0100, kGround);
    }
};

TEST_F(HopShooterRunTest, ItStandsJumpsHigherFirstAndFiresOneShotAJumpAtTheTop) {
    test_program().arm = arm_shooter;
    run_fresh(720);
    const HopLook& l = hl();
    ASSERT_GE(l.jump_starts.size(), 2u);
    // Start, 5 standing frames, 160 crouching, 104 waiting, the jump's first
    // move in the frame after.
    EXPECT_EQ(l.jump_starts[0], 1 + 5 + 160 + 104 + 1);
    EXPECT_LT(l.tops[0], l.tops[1]) << "the first jump (motion 0x1B) is the higher";
    ASSERT_EQ(l.shots.size(), l.jump_starts.size()) << "one shot a jump";
    // The top in the jump's 32nd frame (31 after the first), frame 1 of the
    // animation 4 frames later; the shot's start runs in that frame's pass,
    // before the look counts the frame (one less).
    EXPECT_EQ(l.shots[0] - l.jump_starts[0], 31 + 4 - 1);
}

TEST_F(HopShooterRunTest, TheGroundGoneWhileItStandsItIsDeleted) {
    hl().ground_gone_on = 50;
    test_program().arm = arm_shooter;
    run_fresh(60);
    EXPECT_EQ(obj::at(hl().slot, obj::kState), 0);
    EXPECT_EQ(free_entries(), 31);
}

}  // namespace
}  // namespace morevant::test
