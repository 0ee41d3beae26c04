// The swarm through the object pass: the spawner's end by stage and scroll
// (the swarm-over counter raised outside stage 1); a flyer turns into a
// swooper only below the limit of the shared count $1AF8, which counts it;
// with the swarm over, flyers and swoopers (waiting or attacking) vanish
// without score at their next resume.
#include <gtest/gtest.h>

#include "games/morevant/program/enemies/flyers/swarm.h"
#include "games/morevant/program/enemies/flyers/swooper.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/placed_types.h"
#include "games/morevant/tests/enemies/enemy_fixture.h"

namespace morevant::test {
namespace {

struct SwarmLook {
    int frame = 0;
    int over_on = 0;
};
SwarmLook& sw() {
    static SwarmLook l;
    return l;
}

void look() {
    SwarmLook& l = sw();
    ++l.frame;
    for (uint8_t type : {kSwarmFlyerType, kSwooperType})
        for (uint32_t s : slots_of_type(type)) obj::at(s, obj::kRunFlags) |= 0x40;
    if (l.over_on != 0 && l.frame == l.over_on) cells::set_w(kSwarmOver, 1);
}

class SwarmRunTest : public EnemyRunTest {
protected:
    void SetUp() override {
        EnemyRunTest::SetUp();
        sw() = SwarmLook{};
        each_frame() = look;
    }
    static void swarm_tables(uint8_t stage) {
        stage_start();
        cells::b(0x028D) = stage;
        pick_list(0x88, {0});
        rom_byte(0, kSwooperLimits, 2);
        rom_byte(0, kSwooperFirstWaits, 1);
        rom_byte(0, kSwooperFirstHovers, 200);
        step_script(0x21, 0xC8, 0x2400, {0x20});
        step_script(0x21, 0xC4, 0x2410, {0x20});
        step_script(0x21, 0xC6, 0x2420, {2, 0x70});
        step_script(0x21, 0xCC, 0x2430, {3, 0x70});
        rom_byte(3, 0xF126 + 4 * kSwooperType, 3);
        rom_byte(0, 0xA783 + 8 + 5, 1);
    }
};

TEST_F(SwarmRunTest, TheSpawnerEndsByStageAndScroll) {
    struct Case {
        uint8_t stage;
        uint16_t x, y;
        bool ended;
        uint16_t over;
    } const cases[] = {{0, 0x02A0, 0x0070, true, 1}, {0, 0x02A0, 0x0080, false, 0}, {0, 0x029F, 0x0070, false, 0},
                       {1, 0x0900, 0x0070, true, 0}, {1, 0x08FF, 0x0000, false, 0}};
    for (const Case& c : cases) {
        static Case g;
        g = c;
        test_program().arm = [] {
            swarm_tables(g.stage);
            cells::set_w(0x15DD, g.x);
            cells::set_w(0x15E1, g.y);
            place(kPlacedType, 9, 0, 0);
        };
        run_fresh(4);
        EXPECT_EQ(slots_of_type(kPlacedType).empty(), c.ended) << int{c.stage} << " " << c.x << " " << c.y;
        EXPECT_EQ(cells::w(kSwarmOver), c.over) << int{c.stage} << " " << c.x << " " << c.y;
    }
}

TEST_F(SwarmRunTest, AFlyerTurnsIntoASwooperOnlyBelowTheSharedLimit) {
    for (const uint8_t count : {0, 1, 2}) {
        static uint8_t g_count;
        g_count = count;
        sw() = SwarmLook{};
        test_program().arm = [] {
            swarm_tables(0);
            cells::set_w(0x15DD, 0x0100);
            cells::b(kSwooperCount) = g_count;
            place(kSwarmFlyerType, 0, 0x0180, 0x0080);
        };
        run_fresh(125);
        const bool converts = count < 2;
        EXPECT_EQ(slots_of_type(kSwooperType).size(), converts ? 1u : 0u) << int{count};
        EXPECT_EQ(slots_of_type(kSwarmFlyerType).size(), converts ? 0u : 1u) << int{count};
        EXPECT_EQ(cells::b(kSwooperCount), converts ? count + 1 : count) << int{count};
    }
}

TEST_F(SwarmRunTest, WithTheSwarmOverFlyersAndSwoopersVanishWithoutScore) {
    sw().over_on = 30;
    test_program().arm = [] {
        swarm_tables(0);
        place(kSwarmFlyerType, 0, 0x0180, 0x0080);
        place(kSwooperType, 0, 0x0180, 0x0080);
    };
    run_fresh(29);  // the same run, stopped before the swarm is over
    ASSERT_EQ(slots_of_type(kSwooperType).size(), 1u);
    EXPECT_NE(obj::at(slots_of_type(kSwooperType)[0], obj::kRunFlags) & 0x80, 0) << "attacking by then";
    sw().frame = 0;
    run_fresh(40);
    EXPECT_TRUE(slots_of_type(kSwarmFlyerType).empty());
    EXPECT_TRUE(slots_of_type(kSwooperType).empty());
    EXPECT_EQ(score_value(), 0u);
    EXPECT_EQ(free_entries(), 31);
}

}  // namespace
}  // namespace morevant::test
