// The hit scans: the box's edges (d from -w to w - 1), the candidates a scan
// skips (the hit state out of play, a state without bits 0x0D, a slot not
// collidable), the first slot winning, the fixed group B box, the 8-bit
// doubling of a wide half-width and its carry into group B's height, the
// collidable test of the by-type entries, and the activation flags.
#include <gtest/gtest.h>

#include "games/morevant/tests/combat/combat_fixture.h"

namespace morevant::test {
namespace {

class HitScanTest : public CombatTest {};

TEST_F(HitScanTest, TheBoxRunsFromMinusWToWMinusOneAndTheHeightTakesTheHittersAddend) {
    struct Case {
        int dx, dy;        // self - hitter
        uint16_t addend;   // hitter +0x2B
        bool hit;
    };
    // Half sizes 16 x 16 (the target type's entry).
    const Case cases[] = {
        {16, 0, 0, false}, {15, 0, 0, true}, {-16, 0, 0, true}, {-17, 0, 0, false},
        {0, 16, 0, false}, {0, -16, 0, true}, {0, 19, 4, true}, {0, 20, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy << " +" << c.addend);
        xr_init_object_slots();
        const uint32_t self = target(0x0200, 0x0100);
        const uint32_t h = group_a_hitter(static_cast<uint16_t>(0x0200 - c.dx), static_cast<uint16_t>(0x0100 - c.dy));
        obj::set_at_w(h, kHitterHeightAddend, c.addend);
        *reg_d = static_cast<uint16_t>(self);
        xr_obj_group_a_scan_by_type();
        EXPECT_EQ(c_set(), !c.hit);
        if (c.hit) {
            EXPECT_EQ(*reg_y.w, h);
            EXPECT_EQ(*reg_x.w, 10) << "slot 1 first: all ten left";
            EXPECT_EQ(*reg_a.w, static_cast<uint16_t>(c.dy + 16 + c.addend));
        } else {
            EXPECT_EQ(*reg_x.w, 0);
            EXPECT_EQ(*reg_y.w, kGroupAFirstSlot + 10 * kObjectSlotBytes);
        }
        if (c.dx >= -16 && c.dx < 16) {  // the height is worked out past the horizontal test only
            EXPECT_EQ(cells::w(kScanHalfHeight), 16 + c.addend);
            EXPECT_EQ(cells::w(kScanHeight), 2 * (16 + c.addend));
        }
    }
}

TEST_F(HitScanTest, OutOfPlayStatelessAndNonCollidableCandidatesAreSkippedAndTheFirstSlotWins) {
    const uint32_t self = target(0x0200, 0x0100);
    const uint32_t in_hit_state = group_a_hitter(0x0200, 0x0100);
    obj::at(in_hit_state, obj::kState) = kHitState;
    obj::at(in_hit_state, obj::kDrawFlags) |= kOutOfPlay;
    const uint32_t state_two = group_a_hitter(0x0200, 0x0100);
    obj::at(state_two, obj::kState) = 2;
    const uint32_t not_collidable = group_a_hitter(0x0200, 0x0100);
    obj::at(not_collidable, obj::kRunFlags) = kHookOn;
    const uint32_t first = group_a_hitter(0x0201, 0x0100);
    const uint32_t second = group_a_hitter(0x0200, 0x0100);
    (void)second;
    *reg_d = static_cast<uint16_t>(self);
    xr_obj_group_a_scan_by_type();
    ASSERT_FALSE(c_set());
    EXPECT_EQ(*reg_y.w, first);
    EXPECT_EQ(*reg_x.w, 7) << "slot 4 found: 7 of 10 left counting it";
    // A hitter in the hit state without +8 bit 7 is still found.
    obj::at(in_hit_state, obj::kDrawFlags) = 0;
    xr_obj_group_a_scan_by_type();
    EXPECT_EQ(*reg_y.w, in_hit_state);
    // Self not collidable: no scan at all.
    obj::at(self, obj::kRunFlags) = kHookOn;
    *reg_y.w = 0x1234;
    xr_obj_group_a_scan_by_type();
    EXPECT_TRUE(c_set());
    EXPECT_EQ(*reg_y.w, 0x1234);
    // The plain entry does not test self.
    *reg_a.w = 2 * kTargetType;
    xr_group_a_hit_scan();
    EXPECT_FALSE(c_set());
}

TEST_F(HitScanTest, GroupBTakesItsAddendsTheFixedBoxAndAWideHalfWidthsCarry) {
    const uint32_t self = target(0x0200, 0x0100);
    obj::at(self, kCollisionClass) = kTargetClass;
    const uint32_t h = group_b_hitter(0x0200 - 100, 0x0100 - 100);
    *reg_d = static_cast<uint16_t>(self);
    xr_obj_group_b_scan_by_type();
    EXPECT_TRUE(c_set()) << "100 pixels off a 16 x 16 box";
    cells::b(kChargeLevelHalf) = 6;  // the fixed 126 x 126 box, whatever the type
    xr_obj_group_b_scan_by_type();
    EXPECT_FALSE(c_set());
    EXPECT_EQ(*reg_y.w, h);
    EXPECT_EQ(cells::b(kScanWidth), 252);
    cells::b(kChargeLevelHalf) = 0;
    // The addends: 16 + 0x60 = 0x70 wide, 16 + 0x5C high.
    cells::b(kGroupBWidthAddend) = 0x60;
    cells::b(kGroupBHeightAddend) = 0x5C;
    xr_obj_group_b_scan_by_type();
    EXPECT_FALSE(c_set());
    EXPECT_EQ(cells::b(kScanBaseHalfHeight), 0x6C);
    // A half-width of 0x90: 2w keeps 0x20 (the test passes only where d + w
    // is below it) and the carry adds 1 to the height.
    cells::b(kGroupBWidthAddend) = 0x80;
    obj::set_at_w(h, obj::kX, 0x0200 + 0x70);  // d = -0x70: d + w = 0x20, not below 0x20
    xr_obj_group_b_scan_by_type();
    EXPECT_TRUE(c_set());
    EXPECT_EQ(cells::b(kScanHalfWidth), 0x90);
    EXPECT_EQ(cells::b(kScanWidth), 0x20);
    EXPECT_EQ(cells::b(kScanBaseHalfHeight), 0x6D);
    obj::set_at_w(h, obj::kX, 0x0200 + 0x71);  // d + w = 0x1F
    xr_obj_group_b_scan_by_type();
    EXPECT_FALSE(c_set());
    // Group A's width addend is its own.
    cells::b(kGroupAWidthAddend) = 0x10;
    *reg_a.w = 2 * kTargetType;
    xr_group_a_hit_scan();
    EXPECT_EQ(cells::b(kScanHalfWidth), 32);
    EXPECT_EQ(cells::b(kScanBaseHalfHeight), 16);
}

TEST_F(HitScanTest, TheActivationFlagsTouchOnlyTheirBits) {
    use_slot(20);
    obj::f(obj::kRunFlags) = 0x05;
    obj::f(obj::kDrawFlags) = 0x83;
    xr_obj_activate_collidable();
    EXPECT_EQ(obj::f(obj::kRunFlags), 0xC5);
    EXPECT_EQ(obj::f(obj::kDrawFlags), 0x03);
    xr_obj_deactivate();
    EXPECT_EQ(obj::f(obj::kRunFlags), 0x45);
    EXPECT_EQ(obj::f(obj::kDrawFlags), 0x83);
    xr_obj_activate();
    EXPECT_EQ(obj::f(obj::kRunFlags), 0xC5);
    EXPECT_EQ(obj::f(obj::kDrawFlags), 0x03);
}

}  // namespace
}  // namespace morevant::test
