// Our program image's combat tables read through the routines: every weapon
// code fires and stops at its limit, a shot in front of the player hits a
// target of our hit sizes and takes its damage off the hit points our table
// gives by difficulty.
#include <gtest/gtest.h>

#include "games/morevant/data/writer/objects/combat_tables.h"
#include "games/morevant/program/combat/damage.h"
#include "games/morevant/program/combat/player_shots.h"
#include "games/morevant/tests/combat/combat_fixture.h"
#include "games/morevant/tests/scroll/stage_fixture.h"

namespace morevant::test {
namespace {

constexpr uint32_t kPlayer = 0x043C;

class OurCombatDataTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        load_our_program_image();
        xr_init_object_slots();
        *reg_d = kPlayer;
        obj::at(kPlayer, obj::kState) = kRunning;
        obj::set_at_w(kPlayer, obj::kX, 0x0100);
        obj::set_at_w(kPlayer, obj::kY, 0x0080);
    }
};

TEST_F(OurCombatDataTest, EveryWeaponCodeFiresUpToItsLimit) {
    for (uint8_t code = 0; code < 16; ++code) {
        SCOPED_TRACE(int{code});
        xr_init_object_slots();
        cells::b(kWeaponCode) = code;
        for (int press = 0; press < 12; ++press) {
            cells::b(kShotPressed) = 1;
            cells::b(kFireCooldown) = 0;
            *reg_d = kPlayer;
            xr_player_fire();
        }
        const uint8_t limit = writer::kShotLimit[code];
        // Code 4 spreads three while fewer than 4 are in play, code 5 while none.
        const uint8_t expected = code == 5 ? 3 : code == 4 ? 6 : limit;
        EXPECT_EQ(cells::b(kShotsInPlay + code), expected);
    }
}

TEST_F(OurCombatDataTest, AShotHitsATargetOfOurSizesAndTakesOurHitPoints) {
    for (uint8_t d = 0; d < 4; ++d) {
        SCOPED_TRACE(int{d});
        xr_init_object_slots();
        cells::b(kDifficulty) = d;
        cells::b(kWeaponCode) = 1;
        *reg_d = kPlayer;
        xr_player_spawn_shot();
        const uint32_t shot = *reg_x.w;
        obj::at(shot, obj::kState) = kRunning;
        obj::at(shot, obj::kRunFlags) |= kHookOn | kCollidable;
        obj::set_at_w(shot, obj::kX, 0x0140);
        obj::set_at_w(shot, obj::kY, 0x0080);
        const uint32_t self = target(0x0140 + 7, 0x0080);  // inside the target's half-width 8
        obj::at(self, obj::kType) = 40;
        xr_obj_init_hit_points();
        EXPECT_EQ(obj::at(self, obj::kHitPoints), 1 + d);
        xr_obj_hit_test_take_damage();
        EXPECT_EQ(obj::at(shot, obj::kState), kHitState);
        EXPECT_EQ(obj::at(self, obj::kHitPoints), d == 0 ? 0 : d - 1) << "damage 2 (code 1)";
        EXPECT_EQ(obj::at(self, obj::kState), d == 0 ? kHitState : kRunning) << "only 1 hit point dies";
    }
}

}  // namespace
}  // namespace morevant::test
