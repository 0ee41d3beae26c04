// The dropper through the object pass, the player in the band below it: a
// column of four drops in ascending reserved slots (first, two middles,
// last; delays 1, 0x80, 0x90, 0xA0); with fewer free slots than its drops it
// makes none and tries again the next frame.
#include <gtest/gtest.h>

#include <vector>

#include "games/morevant/program/enemies/stationary/dropper.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/tests/enemies/enemy_fixture.h"

namespace morevant::test {
namespace {

struct DropLook {
    int frame = 0;
    int made_on = 0;
    std::vector<uint32_t> drops;
    uint16_t held = 0;     // a slot kept off the list
    int give_back_on = 0;  // and pushed back then
};
DropLook& dl() {
    static DropLook l;
    return l;
}

void look() {
    DropLook& l = dl();
    ++l.frame;
    if (l.give_back_on != 0 && l.frame == l.give_back_on) free_list_push(l.held);
    if (l.made_on == 0 && !slots_of_type(kDropType).empty()) {
        l.made_on = l.frame;
        l.drops = slots_of_type(kDropType);
    }
}

class DropperRunTest : public EnemyRunTest {
protected:
    void SetUp() override {
        EnemyRunTest::SetUp();
        dl() = DropLook{};
        each_frame() = look;
    }
    static void dropper_tables() {
        stage_start();
        pick_list(0x9C, {4});
        pick_list(0x9E, {50});
        rom_word(0, 0xA88E + 0x24, 0x0040);
        obj::set_at_w(obj::slot(0), obj::kX, 0x0200);
        obj::set_at_w(obj::slot(0), obj::kY, 0x0120);
        place(kDropperType, 0, 0x0200, 0x0100);
    }
};

TEST_F(DropperRunTest, AColumnOfFourDropsAllAtOnce) {
    test_program().arm = dropper_tables;
    run_fresh(3);
    const DropLook& l = dl();
    ASSERT_EQ(l.drops.size(), 4u);
    const uint8_t kinds[4] = {0, 1, 1, 2}, delays[4] = {1, 0x80, 0x90, 0xA0};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(obj::at(l.drops[i], obj::kParameter), kinds[i]) << i;
        EXPECT_EQ(obj::at(l.drops[i], 0x0F), delays[i]) << i;
    }
}

TEST_F(DropperRunTest, WithTooFewSlotsItMakesNoneAndTriesAgainNextFrame) {
    dl().give_back_on = 10;
    test_program().arm = [] {
        dropper_tables();
        while (free_entries() > 3) xr_alloc_object_slot(dl().held);
    };
    run_fresh(14);
    EXPECT_EQ(dl().made_on, 11) << "none before the fourth slot came back, the column the next frame";
    EXPECT_EQ(dl().drops.size(), 4u);
}

}  // namespace
}  // namespace morevant::test
