// The rotating-layer boss through the object pass: it waits for the camera
// at 0x1800 and then the player at x 0x1A90, runs its jobs and its two text
// tasks, zooms in up to scale 0x1D0, makes its thirteen satellites once,
// spins up for 256 frames to speed 0x200 and down for 513; at its core's
// death the layer flickers (0x10 and 0x12 for 126 frames) and the goal token
// comes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/video/frame/rotor_layer.h"
#include "games/morevant/program/bosses/boss_steps.h"
#include "games/morevant/program/bosses/rotor/rotor_boss.h"
#include "games/morevant/program/bosses/rotor/rotor_parts.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/stage_end/goal_token.h"
#include "games/morevant/tests/enemies/enemy_fixture.h"

namespace morevant::test {
namespace {

struct RotorBossLook {
    int frame = 0;
    uint32_t boss = 0;
    int camera_on = 0, player_on = 0, setup_on = 0;
    uint16_t zoom_scale = 0;
    int zoomed_on = 0;
    int spin_up_on = 0, spin_down_on = 0, spun_on = 0;
    uint16_t max_speed = 0;
    size_t satellites = 0;
    int core_down_on = 0;
    std::vector<uint8_t> masks;  // $50 in the frames after the core's death
    int token_on = 0;
    // Slots held off the general list from the arming to `give_back_on`,
    // when the first `given` of them go back; the frame the core first
    // stands.
    std::vector<uint16_t> held;
    int give_back_on = 0;
    size_t given = 0;
    int core_on = 0;
};
RotorBossLook& rb() {
    static RotorBossLook l;
    return l;
}

void look() {
    RotorBossLook& l = rb();
    ++l.frame;
    if (l.frame == l.camera_on) cells::set_w(boss::kScrollX, kRotorWakeCamera);
    if (l.frame == l.player_on) cells::set_w(kPlayerX, kRotorWakePlayer);
    if (l.setup_on == 0 && cells::b(kRotorSetUp) != 0) l.setup_on = l.frame;
    const uint32_t b = l.boss;
    const uint16_t scale = rd16(direct_cell(0x42));
    if (l.setup_on != 0 && l.zoomed_on == 0 && scale >= kRotorZoomLimit) {
        l.zoomed_on = l.frame;
        l.zoom_scale = scale;
    }
    const uint16_t change = obj::at_w(b, 0x31), speed = obj::at_w(b, 0x2F);
    if (l.zoomed_on != 0 && l.spin_up_on == 0 && change == 2) l.spin_up_on = l.frame;
    if (l.spin_up_on != 0 && l.spin_down_on == 0 && change == 1) l.spin_down_on = l.frame;
    if (l.spin_down_on != 0 && l.spun_on == 0 && (speed & 0x8000) != 0) l.spun_on = l.frame;
    if (l.spun_on == 0) l.max_speed = std::max(l.max_speed, speed);
    l.satellites = std::max(l.satellites, slots_of_type(kRingPieceType).size() + slots_of_type(kRotorCoreType).size() +
                                              slots_of_type(kOuterPieceType).size());
    if (l.core_down_on != 0 && l.frame == l.core_down_on)
        for (uint32_t s : slots_of_type(kRotorCoreType)) obj::at(s, obj::kState) = 0x8C;
    if (l.frame == l.give_back_on)
        for (size_t i = 0; i < l.given; ++i) free_list_push(l.held[i]);
    if (l.core_on == 0 && !slots_of_type(kRotorCoreType).empty()) l.core_on = l.frame;
    if (rotor_layer_phase != 0) l.masks.push_back(*direct_cell(0x50));
    if (l.token_on == 0 && !task_log().empty() &&
        std::count(task_log().begin(), task_log().end(), std::string("token")) != 0)
        l.token_on = l.frame;
}

class RotorBossRunTest : public EnemyRunTest {
protected:
    void TearDown() override {
        rotor_layer_phase = 0;
        layer_order_default = 1;
        EnemyRunTest::TearDown();
    }
    void SetUp() override {
        EnemyRunTest::SetUp();
        rb() = RotorBossLook{};
        each_frame() = look;
        test_program().types[kGoalTokenType].start = [] {
            note("token");
            xr_obj_delete_and_exit();
        };
        for (uint8_t t : {uint8_t{0x70}, kRotorShotType}) test_program().types[t].start = [] { xr_obj_delete_and_exit(); };
    }
    static void arm() {
        stage_start();
        boss::clear_work_block();
        cells::set_w(boss::kScrollX, 0x1000);
        cells::set_w(kPlayerX, 0x1000);
        rom_byte(3, 0xF126 + 4 * kRotorCoreType, 3);
        pick_list(kRotorHops, {1, 2});
        pick_list(kRotorShotCounts, {0});
        pick_list(kRotorBursts, {0});
        rotor_layer_phase = 0;
        layer_order_default = 1;
        rb().boss = place(kRotorBossType, 0, 0x1C00, 0x0280);
    }
    // The same with every slot of the general list taken.
    static void arm_with_no_slot_free() {
        arm();
        while (free_entries() > 0) {
            uint16_t s = 0;
            xr_alloc_object_slot(s);
            rb().held.push_back(s);
        }
    }
};

TEST_F(RotorBossRunTest, ItWakesInTwoStepsZoomsSpinsAndAtItsCoresDeathFlickersAndSendsTheToken) {
    rb().camera_on = 10;
    rb().player_on = 20;
    rb().core_down_on = 1000;
    test_program().arm = arm;
    run_fresh(1000 + 140);
    const RotorBossLook& l = rb();
    EXPECT_GT(l.setup_on, l.player_on) << "the set-up only after the camera and the player";
    // The zoom's last step clamps to the limit; the pulse, switched on in
    // that frame, adds its first 4 as the task sleeps.
    EXPECT_EQ(l.zoom_scale, kRotorZoomLimit + 4);
    ASSERT_NE(l.spin_up_on, 0);
    EXPECT_EQ(l.spin_up_on - l.zoomed_on, 32) << "the 32 frames of the first pulse";
    EXPECT_EQ(l.spin_down_on - l.spin_up_on, 256);
    EXPECT_EQ(l.max_speed, kRotorSpinLimit);
    EXPECT_EQ(l.spun_on - l.spin_down_on, 513);
    EXPECT_EQ(l.satellites, 13u) << "made once";
    EXPECT_EQ(cells::b(kCoreDestroyed), 1);
    // From the death's first frame: 0x10 and 0x12 in turn for 126 frames,
    // the 126th's 0x12 put back to 0x10 in its frame as the count runs out;
    // then 0x10 for good, the layer gone and the token made.
    ASSERT_GE(l.masks.size(), 130u);
    for (size_t i = 0; i < 125; ++i) EXPECT_EQ(l.masks[i], i % 2 == 0 ? 0x10 : 0x12) << i;
    for (size_t i = 125; i < 130; ++i) EXPECT_EQ(l.masks[i], 0x10) << i;
    EXPECT_EQ(rotor_layer_phase, 2);
    EXPECT_NEAR(l.token_on - l.core_down_on, 3 + 126, 2);
    EXPECT_TRUE(slots_of_type(kRingPieceType).empty()) << "every satellite deleted itself";
}

// No slot free when the zoom ends: the boss waits for one rather than go on
// without its core, which alone can end the fight. Three slots given back at
// frame 300 take the core and two ring pieces at once; the core's death then
// counts the boss and brings the token.
TEST_F(RotorBossRunTest, WithNoSlotFreeItWaitsForTheCoresSlotAndTheCoresDeathStillEndsTheFight) {
    rb().camera_on = 10;
    rb().player_on = 20;
    rb().give_back_on = 300;
    rb().given = 3;
    rb().core_down_on = 400;
    test_program().arm = arm_with_no_slot_free;
    run_fresh(400 + 140);
    const RotorBossLook& l = rb();
    ASSERT_EQ(l.held.size(), 31u - 1u) << "the whole general list but the boss's slot taken";
    ASSERT_NE(l.zoomed_on, 0);
    ASSERT_LT(l.zoomed_on, l.give_back_on) << "the zoom ended before a slot came free";
    EXPECT_EQ(l.core_on, l.give_back_on + 1) << "the core made in the frame after its slot came free";
    EXPECT_EQ(l.satellites, 3u) << "the core and two ring pieces";
    EXPECT_EQ(l.spin_up_on - l.core_on, 32) << "the cycle goes on from the satellites";
    EXPECT_EQ(cells::b(kCoreDestroyed), 1);
    EXPECT_NE(l.token_on, 0) << "the goal token came";
    EXPECT_NEAR(l.token_on - l.core_down_on, 3 + 126, 2);
}

}  // namespace
}  // namespace morevant::test
