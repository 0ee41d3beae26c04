// The four-part boss through the object pass: the assembler waits for four
// free slots (an empty list is no room) and makes the body, the sensor and
// the two arms in ascending slots; an arm commanded with the player 0x40
// pixels away reaches 0x20 frames and returns 0x20.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "games/morevant/program/bosses/boss_steps.h"
#include "games/morevant/program/bosses/four_part/four_part_boss.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/tests/enemies/enemy_fixture.h"

namespace morevant::test {
namespace {

struct FourLook {
    int frame = 0;
    int command_on = 0;
    int reach_on = 0, back_on = 0;
};
FourLook& fl() {
    static FourLook l;
    return l;
}

void look() {
    FourLook& l = fl();
    ++l.frame;
    if (l.command_on != 0 && l.frame == l.command_on) cells::b(kArmCommand + 1) = 1;
    if (l.command_on != 0 && l.reach_on == 0 && cells::b(kArmReaching + 1) != 0) l.reach_on = l.frame;
    if (l.reach_on != 0 && l.back_on == 0 && cells::b(kArmCommand + 1) == 0) l.back_on = l.frame;
}

class FourPartRunTest : public EnemyRunTest {
protected:
    void SetUp() override {
        EnemyRunTest::SetUp();
        fl() = FourLook{};
        each_frame() = look;
        // The body and the sensor wait (their fight is not under test here).
        for (uint8_t t : {kFourPartBodyType, kFourPartSensorType})
            test_program().types[t].start = [] { enemy::wait_forever(); };
    }
    static void arm(int free) {
        stage_start();
        boss::clear_work_block();
        for (uint32_t i = 0; i < 4; ++i) rom_words(0, kFourPartStarts + 4 * i, {0x0200, 0x0100});
        obj::set_at_w(obj::slot(0), obj::kX, 0x0240);
        obj::set_at_w(obj::slot(0), obj::kY, 0x0110);
        place(kFourPartAssemblerType, 0, 0, 0);
        while (free_entries() > free) {
            uint16_t s = 0;
            xr_alloc_object_slot(s);
        }
    }
};

TEST_F(FourPartRunTest, TheAssemblerWaitsForFourSlotsAndThePartsTakeAscendingSlots) {
    struct Case {
        int free;
        bool made;
    };
    for (const Case c : {Case{4, true}, Case{3, false}, Case{0, false}}) {
        static int g_free;
        g_free = c.free;
        test_program().arm = [] { arm(g_free); };
        run_fresh(6);
        const uint32_t body = cells::w(kFourPartSlots);
        EXPECT_EQ(body != 0, c.made) << c.free;
        if (!c.made) continue;
        std::vector<uint32_t> slots;
        for (uint32_t i = 0; i < 4; ++i) slots.push_back(cells::w(kFourPartSlots + 2 * i));
        EXPECT_TRUE(std::is_sorted(slots.begin(), slots.end())) << "body, sensor, first and second arm ascending";
        EXPECT_EQ(obj::at(slots[3], obj::kType), kFourPartArmBType);
    }
}

TEST_F(FourPartRunTest, AnArmReachesAndReturnsByTheLargerDistance) {
    fl().command_on = 10;
    test_program().arm = [] { arm(30); };
    run_fresh(10 + 0x40 + 10);
    ASSERT_NE(fl().reach_on, 0);
    // 0x40 away in x, 0x10 in y: 0x20 frames out, 0x20 back.
    EXPECT_EQ(fl().back_on - fl().reach_on, 0x20 + 0x20);
}

}  // namespace
}  // namespace morevant::test
