// The swarm through the object pass: the spawner's end by stage and scroll
// (the swarm-over counter raised outside stage 1); a flyer turns into a
// swooper only below the limit of the shared count $1AF8, which counts it;
// with the swarm over, flyers and swoopers (waiting or attacking) vanish
// without score at their next resume; a placed pop-up shooter, counted in
// the same cell (type 58's), ends the swarm while it lives.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "games/morevant/program/enemies/flyers/swarm.h"
#include "games/morevant/program/enemies/flyers/swooper.h"
#include "games/morevant/program/enemies/stationary/popup_shooters.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/placed_types.h"
#include "games/morevant/tests/enemies/enemy_fixture.h"

namespace morevant::test {
namespace {

struct SwarmLook {
    int frame = 0;
    int over_on = 0;
    // The placed shooter's run: the frame its clear-out is raised on (0:
    // never), the frame a second flyer starts on, and what frame 20 shows.
    int clear_out_on = 0, second_flyer_on = 0;
    uint32_t second_flyer = 0;
    uint16_t over_at_20 = 0;
    bool flyer_at_20 = false, shooter_at_20 = false;
};
SwarmLook& sw() {
    static SwarmLook l;
    return l;
}

void look() {
    SwarmLook& l = sw();
    ++l.frame;
    for (uint8_t type : {kSwarmFlyerType, kSwooperType, kPopupType})
        for (uint32_t s : slots_of_type(type)) obj::at(s, obj::kRunFlags) |= 0x40;
    if (l.over_on != 0 && l.frame == l.over_on) cells::set_w(kSwarmOver, 1);
    if (l.frame == 20) {
        l.over_at_20 = cells::w(kSwarmOver);
        l.flyer_at_20 = !slots_of_type(kSwarmFlyerType).empty();
        l.shooter_at_20 = !slots_of_type(kPopupType).empty();
    }
    if (l.clear_out_on != 0 && l.frame == l.clear_out_on) cells::b(kShootersOut) = 1;
    if (l.second_flyer_on != 0 && l.frame == l.second_flyer_on) {
        cells::b(kShootersOut) = 0;
        l.second_flyer = start_object(kSwarmFlyerType, 0, 0x0180, 0x0080);
    }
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

// The swarm-over counter is type 58's live-count cell, which the stage
// list's placement raises for every pop-up shooter it makes: outside stage
// 1 a swarm flyer vanishes while a placed shooter lives, in stage 1 it
// flies on; once the shooter has gone (its release lowers the cell), a
// new flyer flies on in either stage.
TEST_F(SwarmRunTest, APlacedPopUpShooterEndsTheSwarmOutsideStage1WhileItLives) {
    for (const uint8_t stage : {0, 1}) {
        static uint8_t g_stage;
        g_stage = stage;
        sw() = SwarmLook{};
        sw().clear_out_on = 21;
        sw().second_flyer_on = 30;
        test_program().arm = [] {
            swarm_tables(g_stage);
            step_script(0x21, 0xCA, 0x2440, {0x20});
            place_listed(kPopupType, 0, 0x0400, 0x0080);  // far from the player: it waits
            place(kSwarmFlyerType, 0, 0x0180, 0x0080);
        };
        run_fresh(60);
        const SwarmLook& l = sw();
        EXPECT_TRUE(l.shooter_at_20) << int{stage};
        EXPECT_EQ(l.over_at_20, 1) << "the placed shooter's count, stage " << int{stage};
        EXPECT_EQ(l.flyer_at_20, stage == 1) << int{stage};
        EXPECT_TRUE(slots_of_type(kPopupType).empty()) << "cleared out, stage " << int{stage};
        EXPECT_EQ(cells::w(kSwarmOver), 0) << int{stage};
        const std::vector<uint32_t> flyers = slots_of_type(kSwarmFlyerType);
        EXPECT_EQ(flyers.size(), stage == 1 ? 2u : 1u) << int{stage};
        EXPECT_EQ(std::count(flyers.begin(), flyers.end(), l.second_flyer), 1) << "the second flies on, stage " << int{stage};
    }
}

}  // namespace
}  // namespace morevant::test
