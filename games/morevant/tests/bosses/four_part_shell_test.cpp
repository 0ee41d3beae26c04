// The four-part boss's shell through the object pass: it bursts after its
// flight and wait into the fragments it finds slots for (directions 7 down
// to 0), and a fragment that touches the player holds him and is gone in the
// same frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "games/morevant/program/bosses/four_part/four_part_boss.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/tests/enemies/enemy_fixture.h"

namespace morevant::test {
namespace {

// The player-routine cells a fragment's touch sets.
constexpr uint32_t kPlayerHeld = 0x14F2, kPlayerHeldCount = 0x14F3, kPlayerHeldClear = 0x14B3, kSlot52State = 0x1170;

struct ShellLook {
    int frame = 0;
    uint32_t shell = 0;
    int shell_gone_on = 0;
    int fragments_on = 0;  // the frame fragments were first seen
    int touch_on = 0;      // the player put on the first fragment that frame
    uint32_t touched = 0;
};
ShellLook& sl() {
    static ShellLook l;
    return l;
}

void look() {
    ShellLook& l = sl();
    ++l.frame;
    if (sl().shell_gone_on == 0 && obj::at(l.shell, obj::kState) == 0) l.shell_gone_on = l.frame;
    const std::vector<uint32_t> fragments = slots_of_type(kFourPartFragmentType);
    if (l.fragments_on == 0 && !fragments.empty()) l.fragments_on = l.frame;
    for (uint32_t s : fragments) obj::at(s, obj::kRunFlags) |= 0x40;  // kept in view
    if (l.frame == l.touch_on && !fragments.empty()) {
        l.touched = fragments.front();
        cells::set_w(kPlayerX, obj::at_w(l.touched, obj::kX));
        cells::set_w(kPlayerY, obj::at_w(l.touched, obj::kY));
        cells::set_w(kPlayerTouchY, obj::at_w(l.touched, obj::kY));
    }
}

class ShellRunTest : public EnemyRunTest {
protected:
    void SetUp() override {
        EnemyRunTest::SetUp();
        sl() = ShellLook{};
        each_frame() = look;
    }
    static void arm(int free) {
        stage_start();
        step_script(0x22, 0x32, 0x2400, {0x40});
        step_script(0x22, 0x34, 0x2410, {0x40});
        step_script(0x22, 0x36, 0x2420, {0x40});
        rom_bytes(0, kPlayerBoxes + 2 * kFourPartFragmentType, {16, 16});
        cells::set_w(kPlayerX, 0x0400);
        cells::set_w(kPlayerY, 0x0400);
        cells::set_w(kPlayerTouchY, 0x0400);
        sl().shell = place(kFourPartShellType, 0, 0x0100, 0x0100);
        while (free_entries() > free) {
            uint16_t s = 0;
            xr_alloc_object_slot(s);
        }
    }
};

TEST_F(ShellRunTest, TheShellBurstsIntoTheFragmentsItFindsSlotsFor) {
    struct Case {
        int free;
        std::vector<uint8_t> directions;
    };
    for (const Case& c : {Case{30, {0, 1, 2, 3, 4, 5, 6, 7}}, Case{3, {5, 6, 7}}, Case{0, {}}}) {
        static int g_free;
        g_free = c.free;
        sl() = ShellLook{};
        test_program().arm = [] { arm(g_free); };
        run_fresh(90);
        std::vector<uint8_t> seen;
        for (uint32_t s : slots_of_type(kFourPartFragmentType)) seen.push_back(obj::at(s, obj::kDirection));
        std::sort(seen.begin(), seen.end());
        EXPECT_EQ(seen, c.directions) << c.free;
        EXPECT_NE(obj::at(obj::slot(0), obj::kType), kFourPartFragmentType) << "no fragment made without a slot";
        // 51 frames of flight and 28 of waiting, then the burst and the
        // shell's end in one frame.
        EXPECT_GE(sl().shell_gone_on, 79) << c.free;
        EXPECT_LE(sl().shell_gone_on, 81) << c.free;
        if (!c.directions.empty()) {
            EXPECT_EQ(sl().fragments_on, sl().shell_gone_on) << c.free;
        }
    }
}

TEST_F(ShellRunTest, AFragmentTouchingThePlayerHoldsHimAndIsGoneAtOnce) {
    sl().touch_on = 84;
    test_program().arm = [] {
        arm(30);
        cells::b(kPlayerHeld) = 0;
        cells::b(kPlayerHeldClear) = 7;
        cells::b(kSlot52State) = 9;
        cells::b(kPlayerFlags) = 0;
    };
    run_fresh(85);
    ASSERT_NE(sl().touched, 0u);
    EXPECT_EQ(obj::at(sl().touched, obj::kState), 0) << "released in the frame of the touch";
    EXPECT_EQ(cells::b(kPlayerHeld), 1);
    EXPECT_EQ(cells::b(kPlayerHeldCount), 4);
    EXPECT_EQ(cells::b(kPlayerHeldClear), 0);
    EXPECT_EQ(cells::b(kSlot52State), 0);
    // The test's step tables are empty: all eight lie on the player, and all
    // eight are gone.
    EXPECT_EQ(slots_of_type(kFourPartFragmentType).size(), 0u);
}

}  // namespace
}  // namespace morevant::test
