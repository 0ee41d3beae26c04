// The segmented creature through the object pass: the builder waits for nine
// free slots and makes its eight segments from the top of the run down (the
// first body highest, the controller and the head lowest); at the head's
// death the end runs down the chain to the builder, and $1FAD counts the
// creature gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "games/morevant/program/bosses/boss_steps.h"
#include "games/morevant/program/bosses/chain_creature/chain_creature.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/tests/enemies/enemy_fixture.h"

namespace morevant::test {
namespace {

struct ChainLook {
    int frame = 0;
    std::vector<uint8_t> roles;
    int head_down_on = 0;
    std::vector<int> puffs_on;  // the frames a body or the controller went
    size_t others = 7;
    int builder_gone_on = 0;
    uint32_t builder = 0;
};
ChainLook& cl() {
    static ChainLook l;
    return l;
}

void look() {
    ChainLook& l = cl();
    ++l.frame;
    const auto segs = slots_of_type(kChainSegmentType);
    if (l.roles.empty() && !segs.empty())
        for (uint32_t s : segs) l.roles.push_back(obj::at(s, obj::kParameter));
    if (l.head_down_on != 0 && l.frame == l.head_down_on)
        for (uint32_t s : segs)
            if (obj::at(s, obj::kParameter) == 0) {
                obj::at(s, obj::kHitPoints) = 0;
                obj::at(s, obj::kState) = 0x8C;
            }
    size_t others = 0;
    for (uint32_t s : segs) others += obj::at(s, obj::kParameter) != 0 ? 1 : 0;
    if (l.head_down_on != 0 && l.frame > l.head_down_on && others < l.others) l.puffs_on.push_back(l.frame);
    if (!l.roles.empty()) l.others = others;
    if (l.builder_gone_on == 0 && l.builder != 0 && obj::at(l.builder, obj::kState) == 0) l.builder_gone_on = l.frame;
}

class ChainRunTest : public EnemyRunTest {
protected:
    void SetUp() override {
        EnemyRunTest::SetUp();
        cl() = ChainLook{};
        each_frame() = look;
        for (uint8_t t : {kChainShotType, kBlockAnimatorType, uint8_t{0x46}})
            test_program().types[t].start = [] { xr_obj_delete_and_exit(); };
    }
    static void arm(int free) {
        stage_start();
        boss::clear_work_block();
        cells::b(kCreaturesGone) = 0;
        cells::b(enemy::kStageNumber) = 7;
        rom_byte(3, 0xF126 + 4 * kChainSegmentType, 2);
        obj::set_at_w(obj::slot(0), obj::kX, 0x0200);
        cl().builder = place(kChainBuilderType, 0, 0x0200, 0x0100);
        while (free_entries() > free) {
            uint16_t s = 0;
            xr_alloc_object_slot(s);
        }
    }
};

TEST_F(ChainRunTest, TheBuilderMakesItsEightSegmentsInNineSlotsOrNothing) {
    struct Case {
        int free;
        std::vector<uint8_t> roles;
    };
    for (const Case& c : {Case{9, {0, 4, 1, 1, 1, 1, 1, 1}}, Case{8, {}}}) {
        static int g_free;
        g_free = c.free;
        cl() = ChainLook{};
        test_program().arm = [] { arm(g_free); };
        run_fresh(6);
        EXPECT_EQ(cl().roles, c.roles) << c.free;
    }
}

TEST_F(ChainRunTest, AtTheHeadsDeathTheSegmentsExplodeDownToTheBuilder) {
    cl().head_down_on = 10;
    test_program().arm = [] { arm(9); };
    run_fresh(10 + 8 * 31 + 40);
    const ChainLook& l = cl();
    // Each link passes the end on before its 31 frames, and every link runs
    // after the one that ends it in the pass: the whole chain goes off
    // together, 31 frames after the controller's turn, the builder at once.
    ASSERT_FALSE(l.puffs_on.empty());
    EXPECT_NEAR(l.puffs_on.front() - l.head_down_on, 1 + 1 + 31, 2);
    EXPECT_TRUE(slots_of_type(kChainSegmentType).empty());
    EXPECT_NEAR(l.builder_gone_on - l.head_down_on, 2, 1) << "the builder ends as the end reaches it";
    EXPECT_EQ(cells::b(kCreaturesGone), 1);
}

}  // namespace
}  // namespace morevant::test
