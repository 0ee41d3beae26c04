// The group makers (the slot filled from the cells or the caller, linked to
// the list entries before and after its take, nothing else written), the
// quarter turns (by table, and turned back), the contact damage check (the
// attack objects every frame, shots and the player's touch one frame in
// four) and the linked-object helpers.
#include <gtest/gtest.h>

#include "games/morevant/program/combat/combat_flags.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/combat/damage.h"
#include "games/morevant/program/enemies/group_makers.h"
#include "games/morevant/program/enemies/linked_objects.h"
#include "games/morevant/program/objects/slot_order.h"
#include "games/morevant/tests/combat/combat_fixture.h"
#include "games/morevant/tests/objects/runtime_fixture.h"

namespace morevant::test {
namespace {

// Slot 40 stands in as the running object. Its parameter 9 and position (0x1234, 0x0567) differ
// from the values later put in the make cells, so a test can tell which source a maker read.
class GroupMakerTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        xr_init_object_slots();
        use_slot(40);
        obj::f(obj::kParameter) = 9;
        obj::set_w(obj::kX, 0x1234);
        obj::set_w(obj::kY, 0x0567);
    }
    // Three entries reserved: their slots in order and Y = the first's place.
    static std::vector<uint16_t> reserve3(uint16_t& y) {
        *reg_a.w = 4;
        // A = 4 goes with three two-byte entries, read back at Y, Y + 2 and Y + 4. Carry set
        // reports that the reservation succeeded; Y is then an offset into kFreeSlots, not a slot.
        xr_reserve_free_slots();
        EXPECT_TRUE(flag(kFlagC));
        y = *reg_y.w;
        return {cells::w(kFreeSlots + y), cells::w(kFreeSlots + y + 2), cells::w(kFreeSlots + y + 4)};
    }
};

TEST_F(GroupMakerTest, TheMiddleMemberLinksToTheMembersTakenBeforeAndAfterIt) {
    uint16_t y = 0;
    const std::vector<uint16_t> run = reserve3(y);
    // A maker expects Y already past the entry it fills. After two steps Y is the first place + 4,
    // so the next member is the entry at Y (run[2]) and the previous one is at Y - 4 (run[0]).
    for (int i = 0; i < 2; ++i) y = static_cast<uint16_t>(y + 2);  // the first two taken
    const uint32_t s = run[1];
    obj::at(s, 0x10) = 0x5A;  // a field no maker writes
    cells::scratch_b(kMakeType) = 81;
    cells::scratch_b(kMakeIndex) = 1;
    cells::scratch_b(kMakeFacing) = 0;
    cells::set_scratch_w(kMakeX, 0x0300);
    cells::set_scratch_w(kMakeY, 0x0480);
    // The head's slot is passed in a cell, since a maker working from Y sees only its neighbours.
    // For this second member the head and the previous member are both run[0].
    cells::set_scratch_w(kMakeFirst, run[0]);
    *reg_x.w = static_cast<uint16_t>(s);
    *reg_y.w = y;
    xr_group_member_make();
    EXPECT_EQ(obj::at(s, obj::kType), 81);
    EXPECT_EQ(obj::at(s, obj::kState), kObjFirstStart);
    EXPECT_EQ(obj::at(s, obj::kParameter), 1);
    EXPECT_EQ(obj::at_w(s, kMemberPrevious), run[0]);
    EXPECT_EQ(obj::at_w(s, kMemberNext), run[2]);
    EXPECT_EQ(obj::at_w(s, obj::kX), 0x0300);
    EXPECT_EQ(obj::at_w(s, obj::kY), 0x0480);
    EXPECT_EQ(obj::at_w(s, kMemberFirst), run[0]);
    EXPECT_EQ(obj::at(s, 0x10), 0x5A) << "kept from the free slot";

    const uint32_t t = run[2];
    *reg_x.w = static_cast<uint16_t>(t);
    *reg_y.w = static_cast<uint16_t>(y + 2);
    *reg_a.w = 61;
    // Type comes from A here, while parameter and position come from the running object instead of
    // the cells. Y is now the first place + 6, which puts the previous link, at Y - 4, on run[1].
    xr_group_member_copy_pos();
    EXPECT_EQ(obj::at(t, obj::kType), 61);
    EXPECT_EQ(obj::at(t, obj::kState), kObjFirstStart);
    EXPECT_EQ(obj::at(t, obj::kParameter), 9) << "the caller's";
    EXPECT_EQ(obj::at_w(t, kMemberPrevious), run[1]);
    EXPECT_EQ(obj::at_w(t, obj::kX), 0x1234);
    EXPECT_EQ(obj::at_w(t, obj::kY), 0x0567);
    EXPECT_EQ(cells::b(kTypeLiveCounts + 61), 0) << "the makers count nothing";
}

// Entry 1 gives (y, 0x0400 - x), entry 2 (0x0400 - x, 0x0400 - y) and entry 3 (0x0400 - y, x),
// while the direction gains the entry number modulo 4. For example entry 1 turns x 0x0120 into y
// 0x02E0 and direction 3 into 0. Nothing is clamped: entry 2 with x 0x0500 wraps to 0xFF00.
TEST_F(GroupMakerTest, QuarterTurnsByTableAndBack) {
    struct Case {
        int entry;
        uint16_t x, y;
        uint8_t direction;
        uint16_t want_x, want_y;
        uint8_t want_direction;
    } const cases[] = {
        {0, 0x0120, 0x0340, 3, 0x0120, 0x0340, 3}, {1, 0x0120, 0x0340, 3, 0x0340, 0x02E0, 0},
        {2, 0x0120, 0x0340, 1, 0x02E0, 0x00C0, 3}, {3, 0x0120, 0x0340, 0, 0x00C0, 0x0120, 3},
        {1, 0, 0, 0, 0, 0x0400, 1},                {2, 0x0500, 0, 2, 0xFF00, 0x0400, 0},
    };
    for (const Case& c : cases) {
        obj::set_w(obj::kX, c.x);
        obj::set_w(obj::kY, c.y);
        obj::f(obj::kParameter) = c.direction;
        kQuarterTurns[c.entry]();
        EXPECT_EQ(obj::w(obj::kX), c.want_x) << c.entry;
        EXPECT_EQ(obj::w(obj::kY), c.want_y) << c.entry;
        EXPECT_EQ(obj::f(obj::kParameter), c.want_direction) << c.entry;
    }
    // Each pair adds up to four quarter turns, so position and direction must return exactly.
    // Entry 1 then 3 takes x to 0x0400 - x in y, and back to x.
    for (const auto& pair : {std::pair{1, 3}, std::pair{3, 1}, std::pair{2, 2}}) {
        obj::set_w(obj::kX, 0x0123);
        obj::set_w(obj::kY, 0x0345);
        obj::f(obj::kParameter) = 2;
        kQuarterTurns[pair.first]();
        kQuarterTurns[pair.second]();
        EXPECT_EQ(obj::w(obj::kX), 0x0123);
        EXPECT_EQ(obj::w(obj::kY), 0x0345);
        EXPECT_EQ(obj::f(obj::kParameter), 2);
    }
}

class ContactDamageTest : public CombatTest {};

// The target (4 hit points at difficulty 0) under a group B hitter of 1 and
// a group A hitter of 1, with the player on it: over four frames of the
// object (slot index 0, counter 0-3) the B hits land each frame, the A hit
// and the player's touch only on the frame whose sum is a multiple of 4.
TEST_F(ContactDamageTest, AttackObjectsEveryFrameShotsAndTouchOneFrameInFour) {
    cells::b(kDifficulty) = 0;
    // Box sizes are two bytes a type, hence the doubled index.
    rom_bytes(0, kPlayerBoxes + 2 * kTargetType, {16, 16});
    const uint32_t t = target(0x100, 0x100);
    // The four frames take 1 + 1 + 1 + 3 = 6 points, so 20 keeps the target alive throughout.
    obj::f(obj::kHitPoints) = 20;
    std::vector<int> hits_by_frame;
    int touched_on = -1;
    for (int frame = 1; frame <= 4; ++frame) {
        // Both hitters are made afresh each frame and cleared at its end; one left in play would
        // add its damage to the next frame's count.
        const uint32_t b = group_b_hitter(0x100, 0x100);
        obj::at(b, obj::kHitPoints) = 1;
        const uint32_t a = group_a_hitter(0x100, 0x100);
        obj::at(a, obj::kHitPoints) = 2;
        obj::set_at_w(obj::slot(0), obj::kX, 0x100);
        cells::set_w(kPlayerTouchY, 0x100);
        obj::at(obj::slot(0), obj::kDrawFlags) = 0;
        // The player is put back to running each frame, so a 0x8C found after the check comes from
        // this frame's touch.
        obj::at(obj::slot(0), obj::kState) = kRunning;
        // With 0x02C6 held at 0, the values 1 to 4 contain one multiple of four, the last.
        cells::b(0x02C3) = static_cast<uint8_t>(frame);
        cells::b(0x02C6) = 0;
        *reg_d = static_cast<uint16_t>(t);
        const uint8_t before = obj::f(obj::kHitPoints);
        xr_obj_contact_damage_check();
        hits_by_frame.push_back(before - obj::at(t, obj::kHitPoints));
        // Only the first touch is kept, so a touch on frame 1, 2 or 3 would show in the result.
        if (obj::at(obj::slot(0), obj::kState) == 0x8C && touched_on < 0) touched_on = frame;
        // The hitters out of play again.
        obj::at(b, obj::kState) = 0;
        obj::at(a, obj::kState) = 0;
    }
    EXPECT_EQ(hits_by_frame, (std::vector<int>{1, 1, 1, 3})) << "B's 1 each frame; A's 2 on the fourth";
    EXPECT_EQ(touched_on, 4);
}

class LinkedObjectTest : public RuntimeTest {};

TEST_F(LinkedObjectTest, ThePublishedPositionCarriesTheFractions) {
    use_slot(30);
    // Positions are 24 bits, the low byte being the fraction: 0x0123AB is pixel 0x0123 and
    // fraction 0xAB, stored low byte first as AB 23 01.
    obj::set_l(obj::kPosX, 0x0123AB);
    obj::set_l(obj::kPosY, 0x04567F);
    *reg_p = 0x5A;
    xr_obj_publish_position();
    EXPECT_EQ(ram_bytes(kPublishedPosition, 6), (std::vector<uint8_t>{0xAB, 0x23, 0x01, 0x7F, 0x56, 0x04}));
    use_slot(31);
    xr_obj_take_published_position();
    EXPECT_EQ(obj::l(obj::kPosX), 0x0123ABu);
    EXPECT_EQ(obj::l(obj::kPosY), 0x04567Fu);
    EXPECT_EQ(*reg_p, 0x5A) << "no status bit changed";
}

TEST_F(LinkedObjectTest, TheLinkedPositionCopiesPixelsAndKeepsTheFractions) {
    use_slot(30);
    obj::set_l(obj::kPosX, 0x0200C0);
    obj::set_l(obj::kPosY, 0x030040);
    use_slot(31);
    // Field 0x2D holds the slot of the object to copy from. Only the upper two bytes are taken:
    // 0x0200C0 over 0x000011 gives 0x020011.
    obj::set_w(0x2D, obj::slot(30));
    obj::set_l(obj::kPosX, 0x000011);
    obj::set_l(obj::kPosY, 0x000022);
    xr_obj_copy_linked_position();
    EXPECT_EQ(obj::l(obj::kPosX), 0x020011u);
    EXPECT_EQ(obj::l(obj::kPosY), 0x030022u);
}

TEST_F(LinkedObjectTest, TheTwoSetUpsReadTheirLinksAroundTheOffsetAndInheritFromTheRunner) {
    // Distinct words show which cells each set-up reads. With Y = 0 the first takes 0x13F1 and
    // 0x13F5, either side of 0x13F3; the back one takes 0x13ED and 0x13F1, either side of 0x13EF.
    ram_words(0x13ED, {0x1111, 0x2222, 0x3333, 0x4444});  // $13ED, $13EF, $13F1, $13F3
    cells::set_w(0x13F5, 0x5555);
    use_slot(30);
    obj::f(obj::kParameter) = 7;
    obj::f(obj::kHitCode) = 0x42;
    const uint32_t s = obj::slot(33);
    obj::at(s, obj::kHitCode) = 0x99;
    regs(104, static_cast<uint16_t>(s), 0);
    xr_init_linked_object();
    EXPECT_EQ(obj::at(s, obj::kType), 104);
    EXPECT_EQ(obj::at(s, obj::kState), kObjFirstStart);
    EXPECT_EQ(obj::at(s, obj::kParameter), 7);
    EXPECT_EQ(obj::at(s, obj::kHitCode), 0x42);
    EXPECT_EQ(obj::at_w(s, 0x2F), 0x3333);
    EXPECT_EQ(obj::at_w(s, 0x2D), 0x5555);

    // The first set-up left 0x42 here, the runner's own code, so without this reset a copy could
    // not be told from a kept value.
    obj::at(s, obj::kHitCode) = 0x99;
    regs(98, static_cast<uint16_t>(s), 0);
    xr_init_linked_object_back();
    EXPECT_EQ(obj::at(s, obj::kType), 98);
    EXPECT_EQ(obj::at(s, obj::kHitCode), 0x99) << "not copied";
    EXPECT_EQ(obj::at_w(s, 0x2F), 0x1111);
    EXPECT_EQ(obj::at_w(s, 0x2D), 0x3333);
    // A ends holding one byte of the 0x3333 link with a zero high byte, no longer the type 98
    // passed in.
    EXPECT_EQ(*reg_a.w, 0x33);
}

}  // namespace
}  // namespace morevant::test
