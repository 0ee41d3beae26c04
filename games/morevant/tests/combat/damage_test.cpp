// The damage entries' own edges beside the combat table: which entries test
// that the object is collidable, the group B guard's A, the hit spark with
// group A's list empty, the hit counter skipping 0, the hit points by type
// and difficulty.
#include <gtest/gtest.h>

#include "games/morevant/program/combat/damage.h"
#include "games/morevant/tests/combat/combat_fixture.h"

namespace morevant::test {
namespace {

class DamageTest : public CombatTest {};

// The hitter's state shows whether the entry got as far as a hit, since the two overlap exactly
// and just the collidable bit is missing.
TEST_F(DamageTest, TheClassEntriesTestCollidableExceptTheKillOtherOnes) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; they are there
        // to load A for the entries that take an argument in it.
        void (*entry)();
        bool hits_when_not_collidable;
    };
    const Case cases[] = {
        {"class take damage", [] { *reg_a.w = kTargetClass; xr_obj_hit_test_class_take_damage(); }, false},
        {"class hit state", xr_obj_group_a_hit_state_by_class, false},
        {"by type take damage", xr_obj_hit_test_take_damage, false},
        {"class kill other", xr_obj_hit_test_class_kill_other, true},
        {"chosen box kill other", [] { *reg_a.w = 1; xr_hit_test_kill_other(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        xr_init_object_slots();
        const uint32_t self = target(0x0100, 0x0080);
        obj::at(self, kCollisionClass) = kTargetClass;
        obj::at(self, obj::kHitPoints) = 5;
        obj::at(self, obj::kRunFlags) = kHookOn;  // not collidable
        const uint32_t h = group_a_hitter(0x0100, 0x0080);
        obj::at(h, obj::kHitPoints) = 1;
        *reg_d = static_cast<uint16_t>(self);
        c.entry();
        EXPECT_EQ(obj::at(h, obj::kState), c.hits_when_not_collidable ? kHitState : kRunning);
        // Holds for both outcomes: the entries that test the bit stop early, and the kill-other
        // ones end the hitter without taking points.
        EXPECT_EQ(obj::at(self, obj::kHitPoints), 5);
    }
}

// Both refusals set carry, and A tells how many group B slots are free: 8 with none in use, then 7
// once the hitter has taken one.
TEST_F(DamageTest, TheGroupBGuardReturnsTheFreeCountOrTheFlagsByte) {
    const uint32_t self = target(0x0100, 0x0080);
    xr_obj_take_damage();
    EXPECT_TRUE(c_set());
    EXPECT_EQ(*reg_a.w, 8) << "no group B slot in use";
    group_b_hitter(0x0100, 0x0080);
    obj::at(self, obj::kRunFlags) = kHookOn;
    *reg_d = static_cast<uint16_t>(self);
    xr_obj_collide_and_die();
    EXPECT_TRUE(c_set());
    EXPECT_EQ(*reg_a.w, 7) << "self not collidable: A = $1447";
    EXPECT_EQ(obj::at(self, obj::kState), kRunning);
}

TEST_F(DamageTest, APiercingHitCountsWithoutASparkWhenGroupAIsFullAndTheCounterSkipsZero) {
    const uint32_t self = target(0x0100, 0x0080);
    obj::at(self, obj::kHitPoints) = 9;
    const uint32_t pierce = group_a_hitter(0x0100, 0x0080, kPiercing);
    obj::at(pierce, obj::kHitPoints) = 1;
    obj::at(pierce, kHitId) = 0;
    // With the piercing hitter these fill all ten group A slots, so the top ends at 0xFE, or -2.
    // They stand 0x300 pixels away and cannot hit the target themselves.
    for (int i = 0; i < 9; ++i) group_a_hitter(0x0400, 0x0080);  // the list now empty
    cells::b(kHitCounter) = 0xFF;
    *reg_d = static_cast<uint16_t>(self);
    xr_obj_hit_test_take_damage();
    // The hit itself does not depend on the spark: 9 points less 1 leave 8, and it is still
    // counted.
    EXPECT_EQ(obj::at(self, obj::kHitPoints), 8);
    EXPECT_EQ(cells::b(kPiercingHits), 1);
    EXPECT_EQ(cells::b(kHitCounter), 1) << "0xFF + 1 skips 0";
    EXPECT_EQ(cells::b(kTypeLiveCounts + kHitSparkType), 0) << "no spark";
    EXPECT_EQ(cells::b(kReservedSlotsTop), 0xFE);
}

TEST_F(DamageTest, TheHitPointsComeByTypeAndDifficulty) {
    for (uint8_t d = 0; d < 4; ++d) {
        cells::b(kDifficulty) = d;
        // The obj::f accesses below go to the slot chosen here, so it has to be selected before
        // the type is written.
        use_slot(20);
        obj::f(obj::kType) = kTargetType;
        xr_obj_init_hit_points();
        EXPECT_EQ(obj::f(obj::kHitPoints), kTargetHitPoints[d]);
        // The routine also leaves the difficulty in scratch byte 0x20, and the test holds it to
        // that.
        EXPECT_EQ(cells::scratch_b(0x20), d);
    }
}

}  // namespace
}  // namespace morevant::test
