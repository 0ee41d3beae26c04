// The player and companion contact: the touch test's modes (stagger, box),
// the side the player is hit from, the spare hits running out, an untouchable
// player; the solid object's push-outs on each side and on top; the companion
// contact with its durability, its shield and the object's end code 0xFF;
// and the box test reading the high bytes a group scan left behind.
#include <gtest/gtest.h>

#include "games/morevant/program/combat/contact.h"
#include "games/morevant/tests/combat/combat_fixture.h"

namespace morevant::test {
namespace {

constexpr uint16_t kPX = 0x0100, kPY = 0x0080;

class ContactTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        rom_bytes(0, kPlayerBoxes + 2 * kTargetType, {8, 8});
        rom_bytes(0, kPlayerBoxes + kClassSizes + 2 * kTargetClass, {20, 20});
        rom_bytes(0, kSolidBoxes + 2 * 5, {16, 12});
        rom_bytes(0, kCompanionBoxes + 4, {10, 10});
        player(3);
    }
    static void player(uint8_t spare) {
        cells::b(kPlayerState) = kRunning;
        cells::b(kPlayerFlags) = 0;
        cells::b(kPlayerSpareHits) = spare;
        cells::set_w(kPlayerX, kPX);
        cells::set_w(kPlayerY, kPY);
        cells::set_w(kPlayerTouchY, kPY);
        cells::b(kPlayerLost) = 0;
        cells::b(kGameFlags) = 0;
    }
    // An object at dx, dy from the player, of our class 3.
    static uint32_t object_at(int dx, int dy) {
        const uint32_t self = target(static_cast<uint16_t>(kPX + dx), static_cast<uint16_t>(kPY + dy));
        obj::at(self, kCollisionClass) = kTargetClass;
        return self;
    }
};

TEST_F(ContactTest, TheTouchModesStaggerAndBoxDecideAndTheTouchCostsTheSpareHitFromItsSide) {
    struct Case {
        uint16_t mode;
        uint8_t phase;  // ($02C3 + $02C6) AND 3
        int dx;         // object - player (class box 20, type box 8)
        bool touched;
        uint8_t side;
    };
    const Case cases[] = {
        {0, 0, 12, true, 1},   {0, 2, 0, false, 0},  {1, 0, 12, false, 0}, {1, 0, -8, true, 0},
        {2, 3, -20, true, 0},  {3, 1, 0, true, 1},   {3, 1, 8, false, 0},  {4, 1, 0, false, 0},
        {7, 0, 19, true, 1},   {0, 0, 20, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " phase " << int{c.phase} << " dx " << c.dx);
        xr_init_object_slots();
        player(3);
        const uint32_t self = object_at(c.dx, 0);
        cells::b(kFrameCounter) = c.phase;
        cells::b(kRunningSlot) = 4;  // a multiple of 4: the phase is the counter's
        *reg_x.w = c.mode;
        xr_obj_touch_player();
        EXPECT_EQ(c_set(), !c.touched);
        EXPECT_EQ(cells::b(kPlayerState), c.touched ? kHitState : kRunning);
        EXPECT_EQ(cells::b(kPlayerSpareHits), c.touched ? 2 : 3);
        EXPECT_EQ(cells::b(kGameFlags), c.touched ? 2 : 0);
        if (c.touched) {
            EXPECT_EQ(cells::b(kPlayerFlags), 0x80);
            EXPECT_EQ(cells::b(kPlayerSide), c.side);
            EXPECT_EQ(cells::b(kPlayerOtherSide), c.side ^ 1);
        }
        if (c.phase != 0 && c.mode != 2 && c.mode != 3) { EXPECT_EQ(*reg_a.w, c.phase) << "A = the phase"; }
        EXPECT_EQ(obj::at(self, obj::kState), kRunning) << "the object is not changed";
    }
}

TEST_F(ContactTest, TheLastSpareHitMarksThePlayerLostAndAHitPlayerIsNotTouchedAgain) {
    player(0);
    object_at(0, 0);
    xr_obj_touch_player_every_frame();
    EXPECT_EQ(cells::b(kPlayerSpareHits), 0xFF);
    EXPECT_EQ(cells::b(kPlayerLost), 1);
    xr_obj_touch_player_every_frame();
    EXPECT_TRUE(c_set());
    EXPECT_EQ(*reg_a.w, 0x80) << "A = $0444";
    EXPECT_EQ(cells::b(kPlayerSpareHits), 0xFF);
    EXPECT_EQ(cells::b(kPlayerLost), 1);
    // The type box without the state test still sees it.
    xr_obj_player_box_by_type_entry();
    EXPECT_FALSE(c_set());
    xr_obj_player_overlap_type_entry();
    EXPECT_TRUE(c_set());
    // An object that is not collidable is no overlap.
    player(3);
    obj::f(obj::kRunFlags) = kHookOn;
    xr_obj_player_overlap_class();
    EXPECT_TRUE(c_set());
    xr_obj_player_box_by_type();
    EXPECT_TRUE(c_set());
}

TEST_F(ContactTest, TheSolidObjectPushesThePlayerOutOnEachSideAndOnTop) {
    struct Case {
        const char* what;
        int self_dx, self_dy;  // object - player
        uint16_t saved_x;      // $14BE
        uint16_t rule;         // $1F98
        uint16_t x, y;         // the player's after
        uint8_t pushes;        // $14C3
        bool velocity_cleared;
    };
    // Box 16 x 12 (half sizes).
    const Case cases[] = {
        {"walked in from the right", -10, 0, kPX + 20, 0, kPX - 10 + 17, kPY, 0, false},
        {"walked in from the left", 10, 0, kPX - 20, 0, kPX + 10 - 16, kPY, 0, false},
        {"object above: set under it", 0, -5, kPX, 0, kPX, kPY - 5 + 12, 0, true},
        {"object above, other rule", 0, -5, kPX, 1, kPX, kPY - 5 - 12, 1, false},
        {"object below: set on top", 0, 5, kPX, 0, kPX, kPY + 5 + 1 - 12, 1, false},
        {"no overlap", 40, 0, kPX, 0, kPX, kPY, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        xr_init_object_slots();
        player(3);
        cells::b(kSolidPushes) = 0;
        cells::set_w(kPlayerVelY, 0x1234);
        cells::b(kPlayerVelYHigh) = 0x56;
        cells::set_w(kPlayerSavedX, c.saved_x);
        cells::set_w(kSolidRule, c.rule);
        object_at(c.self_dx, c.self_dy);
        *reg_a.w = 5;
        xr_obj_block_player_if_collidable();
        EXPECT_EQ(cells::w(kPlayerX), c.x);
        EXPECT_EQ(cells::w(kPlayerY), c.y);
        EXPECT_EQ(cells::b(kSolidPushes), c.pushes);
        EXPECT_EQ(cells::w(kPlayerVelY), c.velocity_cleared ? 0 : 0x1234);
        EXPECT_EQ(cells::b(kPlayerVelYHigh), c.velocity_cleared ? 0 : 0x56);
    }
    // Not collidable: nothing.
    obj::f(obj::kRunFlags) = kHookOn;
    cells::set_w(kPlayerSavedX, kPX);
    obj::set_w(obj::kX, kPX);
    *reg_a.w = 5;
    xr_obj_block_player_if_collidable();
    EXPECT_EQ(cells::w(kPlayerX), kPX);
}

TEST_F(ContactTest, TheCompanionLosesDurabilityAndTheObjectEndsUnlessShieldedOrOffPhase) {
    struct Case {
        const char* what;
        uint8_t durability, shield, phase, companion_state;
        bool contact;
        uint8_t durability_after, companion_state_after;
    };
    const Case cases[] = {
        {"a point off", 2, 0, 0, kRunning, true, 1, kRunning},
        {"the last point: hit state", 0, 0, 0, kRunning, true, 0xFF, kHitState},
        {"shielded", 2, 1, 0, kRunning, false, 2, kRunning},
        {"off phase", 2, 0, 1, kRunning, false, 2, kRunning},
        {"companion absent", 2, 0, 0, 0, false, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        xr_init_object_slots();
        cells::b(kCompanionState) = c.companion_state;
        cells::b(kCompanionFlags) = 0;
        cells::b(kCompanionDurability) = c.durability;
        cells::b(kCompanionShielded) = c.shield;
        cells::set_w(kCompanionX, 0x0300);
        cells::set_w(kCompanionY, 0x0090);
        const uint32_t self = target(0x0305, 0x0088);
        cells::b(kFrameCounter) = c.phase;
        cells::b(kRunningSlot) = 0;
        *reg_x.w = 4;
        xr_obj_contact_companion();
        EXPECT_EQ(c_set(), !c.contact);
        EXPECT_EQ(cells::b(kCompanionDurability), c.durability_after);
        EXPECT_EQ(cells::b(kCompanionState), c.companion_state_after);
        EXPECT_EQ(obj::at(self, obj::kState), c.contact ? kHitState : kRunning);
        EXPECT_EQ(obj::at(self, obj::kHitCode), c.contact ? 0xFF : 0);
        if (c.contact) {
            EXPECT_NE(obj::at(self, obj::kDrawFlags) & kOutOfPlay, 0);
            EXPECT_EQ(obj::at(self, obj::kRunFlags) & kHookOn, 0);
        }
    }
}

// A group B scan with a tall hitter (h = 16 + 0x70 = 0x80, 2h = 0x100)
// leaves $1F24 = 1; the player box test writes only the low bytes, so its
// 2h reads 0x0110 and an object 30 pixels below the player (beyond the
// type box's 8) is touched. The same test on cells left clean is no touch.
TEST_F(ContactTest, TheBoxTestReadsTheHighBytesTheLastGroupScanLeft) {
    const uint32_t self = object_at(0, 30);
    *reg_x.w = 3;
    xr_obj_touch_player();
    EXPECT_TRUE(c_set()) << "clean cells: 30 pixels off an 8-pixel box";
    const uint32_t tall = group_b_hitter(0x0500, 0x0080);
    obj::set_at_w(tall, kHitterHeightAddend, 0x70);
    *reg_d = static_cast<uint16_t>(self);
    obj::set_at_w(tall, obj::kX, obj::at_w(self, obj::kX));
    obj::set_at_w(tall, obj::kY, obj::at_w(self, obj::kY));
    xr_obj_group_b_scan_by_type();
    ASSERT_FALSE(c_set());
    ASSERT_EQ(cells::b(kScanHeight + 1), 1);
    *reg_x.w = 3;
    xr_obj_touch_player();
    EXPECT_FALSE(c_set()) << "2h read as 0x0110";
    EXPECT_EQ(cells::w(kScanHeight), 0x0110);
    EXPECT_EQ(cells::b(kPlayerState), kHitState);
}

}  // namespace
}  // namespace morevant::test
