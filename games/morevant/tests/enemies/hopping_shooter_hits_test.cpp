// The hopping shooter's per-frame hits: standing it destroys the player's
// shots unharmed, jumping any hit destroys it.
#include <gtest/gtest.h>

#include "games/morevant/program/enemies/ground/hopping_shooter.h"
#include "games/morevant/tests/combat/combat_fixture.h"

namespace morevant::test {
namespace {

class HopShooterHitTest : public CombatTest {};

TEST_F(HopShooterHitTest, StandingItDestroysShotsJumpingAnyHitDestroysIt) {
    for (const uint8_t vulnerable : {0, 1}) {
        xr_init_object_slots();
        rom_bytes(0, kHitSizes + 2 * kHopShooterType, {16, 16});
        const uint32_t hitter = group_a_hitter(0x100, 0x100);
        obj::at(hitter, obj::kHitPoints) = 1;
        const uint32_t s = target(0x100, 0x100);
        obj::f(obj::kType) = kHopShooterType;
        obj::f(obj::kHitPoints) = 5;
        obj::f(0x2E) = vulnerable;
        cells::b(0x02C3) = 1;  // not the contact test's frame
        xr_hop_shooter_frame();
        EXPECT_EQ(obj::at(hitter, obj::kState), 0x8C) << "the shot ends either way";
        EXPECT_EQ(obj::at(s, obj::kState), vulnerable ? 0x8C : kRunning) << int{vulnerable};
        EXPECT_EQ(obj::at(s, obj::kHitPoints), vulnerable ? 4 : 5) << int{vulnerable};
        obj::at(hitter, obj::kState) = 0;
    }
}

}  // namespace
}  // namespace morevant::test
