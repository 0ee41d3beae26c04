// The hopper 0x94 and its spawner through the object pass: the spawner makes
// hoppers only while the camera crosses its two stretches, at most two
// alive, and ends at 0x1700; a hopper drops, lands, hops and walks on the
// ground.
#include <gtest/gtest.h>

#include <algorithm>

#include "games/morevant/program/enemies/enemy_steps.h"
#include "games/morevant/program/enemies/ground/hopper.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/placed_types.h"
#include "games/morevant/tests/enemies/enemy_fixture.h"

namespace morevant::test {
namespace {

constexpr uint16_t kGroundY = 0x0100;

int g_spawned = 0;
uint32_t g_hopper = 0;

class HopperRunTest : public EnemyRunTest {
protected:
    void SetUp() override {
        EnemyRunTest::SetUp();
        g_spawned = 0;
    }
    // A hopper dropped above a ground row at 0x100 with the player on its left:
    // its hop (motion entry 5), its walk (a pixel a frame) and its scripts.
    static void hopper_on_ground() {
        stage_start();
        ground_from_y(kGroundY);
        cells::set_w(0x15DD, 0x0100);
        rom_byte(0, 0xB362 + 5, 0xFE);
        rom_byte(0, 0xB318 + 5, 0xFF);
        rom_byte(0, 0xB3F6 + 5, 0x20);
        rom_byte(0, 0xA561 + 0x57 + 1, 1);
        for (uint8_t low : {0xFC, 0xF2, 0xF6}) step_script(0x21, low, 0x2400 + low, {0x20});
        obj::set_at_w(obj::slot(0), obj::kX, 0x0100);
        g_hopper = place(kHopperType, 0, 0x0180, 0x00C0);
    }
};

TEST_F(HopperRunTest, TheSpawnerWorksOnlyOnItsStretchesWithTwoAliveAtMost) {
    struct Case {
        uint16_t camera;
        uint8_t live;
        int spawned;
        bool spawner_left;
    } const cases[] = {{0x11FF, 0, 0, true}, {0x1200, 0, 1, true}, {0x12F0, 0, 0, true},
                       {0x1540, 0, 1, true}, {0x1540, 2, 0, true}, {0x1700, 0, 0, false}};
    for (const Case& c : cases) {
        static Case g;
        g = c;
        g_spawned = 0;
        test_program().types[kHopperType].start = [] {
            ++g_spawned;
            enemy::wait_forever();
        };
        test_program().arm = [] {
            stage_start();
            cells::set_w(0x15DD, g.camera);
            cells::b(kHoppersLive) = g.live;
            for (uint32_t r = 0; r < 16; ++r) rom_byte(0, kHopperPauses + r, 200);
            place(kPlacedType, 7, 0, 0);
        };
        run_fresh(40);
        EXPECT_EQ(g_spawned, c.spawned) << std::hex << c.camera;
        EXPECT_EQ(!slots_of_type(kPlacedType).empty(), c.spawner_left) << std::hex << c.camera;
        EXPECT_EQ(cells::b(kHoppersLive), c.live + c.spawned) << std::hex << c.camera;
    }
}

uint8_t g_state_seen = 0;

TEST_F(HopperRunTest, AHopperDropsLandsHopsAndWalks) {
    each_frame() = [] {
        if (obj::at(g_hopper, obj::kState) == 0) return;
        obj::at(g_hopper, obj::kRunFlags) |= 0x40;
        g_state_seen = std::max(g_state_seen, obj::at(g_hopper, 0x2D));
    };
    g_state_seen = 0;
    test_program().arm = hopper_on_ground;
    run_fresh(160);
    EXPECT_EQ(g_state_seen, 8) << "walking, no jump yet";
    EXPECT_EQ(obj::at_w(g_hopper, obj::kY), kGroundY);
    EXPECT_LT(obj::at_w(g_hopper, obj::kX), 0x0180) << "toward the player on its left";
}

// A hit that leaves hit points while it walks: the hurt animation plays
// (10 frames to its end step) with the hopper standing, then it walks on
// toward the player in the same state.
struct HurtWalk {
    int frame = 0;
    uint16_t x_at_hit = 0, x_while_hurt = 0;
    uint8_t state_after = 0;
};
HurtWalk g_hurt;

TEST_F(HopperRunTest, AHitWhileItWalksStandsItForItsHurtAnimationThenItWalksOn) {
    g_hurt = HurtWalk{};
    each_frame() = [] {
        if (obj::at(g_hopper, obj::kState) == 0) return;
        obj::at(g_hopper, obj::kRunFlags) |= 0x40;
        ++g_hurt.frame;
        if (g_hurt.frame == 170) {
            ASSERT_EQ(obj::at(g_hopper, 0x2D), 8) << "walking when hit";
            g_hurt.x_at_hit = obj::at_w(g_hopper, obj::kX);
            obj::at(g_hopper, obj::kHitPoints) = 1;
            obj::at(g_hopper, obj::kState) = 0x8C;
        }
        if (g_hurt.frame == 176) g_hurt.x_while_hurt = obj::at_w(g_hopper, obj::kX);
        g_hurt.state_after = obj::at(g_hopper, 0x2D);
    };
    test_program().arm = [] {
        hopper_on_ground();
        step_script(0x21, 0xF4, 0x24F4, {0x7A, 0x20});
    };
    run_fresh(200);
    EXPECT_EQ(g_hurt.x_while_hurt, g_hurt.x_at_hit) << "standing while hurt";
    EXPECT_LT(obj::at_w(g_hopper, obj::kX), g_hurt.x_at_hit) << "walking on toward the player";
    EXPECT_EQ(g_hurt.state_after, 8);
    EXPECT_NE(obj::at(g_hopper, obj::kState), 0);
}

}  // namespace
}  // namespace morevant::test
