// The edge flyers through the object pass: the spawner keeps its kind's
// number alive, one start every 127 frames at most; a second spawner
// starting while flyers live keeps the shared count true (no more flyers
// than the maximum); flyers out of view lower it; the spawner ends once the
// player passes its limit (a maximum of 0 starting none), its type's count
// back where it was.
#include <gtest/gtest.h>

#include "games/morevant/program/enemies/flyers/edge_flyers.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/tests/enemies/enemy_fixture.h"

namespace morevant::test {
namespace {

struct EdgeLook {
    int frame = 0;
    size_t most_alive = 0;
    int hide_from = 0;
    int second_spawner_on = 0;
    int player_moves_on = 0;
    int spawners_counted = -1;  // $1B13 on the frame before the player moves on
};
EdgeLook& el() {
    static EdgeLook l;
    return l;
}

void look() {
    EdgeLook& l = el();
    ++l.frame;
    const auto flyers = slots_of_type(kEdgeFlyerType);
    l.most_alive = std::max(l.most_alive, flyers.size());
    const bool hidden = l.hide_from != 0 && l.frame >= l.hide_from;
    for (uint32_t s : flyers) {
        if (hidden) {
            obj::at(s, obj::kRunFlags) &= 0xBF;
        } else {
            obj::at(s, obj::kRunFlags) |= 0x40;
        }
    }
    if (l.second_spawner_on != 0 && l.frame == l.second_spawner_on) {
        uint16_t slot = 0;
        xr_alloc_object_slot(slot);
        obj::at(slot, obj::kType) = kEdgeSpawnerType;
        obj::at(slot, obj::kState) = kObjFirstStart;
        obj::at(slot, obj::kParameter) = 0;
    }
    if (l.player_moves_on != 0 && l.frame == l.player_moves_on - 1) l.spawners_counted = cells::b(0x1A9A + kEdgeSpawnerType);
    if (l.player_moves_on != 0 && l.frame == l.player_moves_on) obj::set_at_w(obj::slot(0), obj::kX, 0x0401);
}

class EdgeRunTest : public EnemyRunTest {
protected:
    void SetUp() override {
        EnemyRunTest::SetUp();
        el() = EdgeLook{};
        each_frame() = look;
    }
    // Kind 0: the limit 0x0400, two flyers at most.
    static void edge_tables() {
        stage_start();
        rom_word(0, kEdgeLimits, 0x0400);
        rom_byte(0, kEdgeMaxima, 2);
        step_script(0x21, 0xEE, 0x2400, {0x20});
        obj::set_at_w(obj::slot(0), obj::kX, 0x0100);
        place_listed(kEdgeSpawnerType, 0, 0, 0);
    }
};

TEST_F(EdgeRunTest, TheSpawnerKeepsItsNumberAliveAndTheCountTrue) {
    el().second_spawner_on = 300;
    el().hide_from = 500;
    test_program().arm = edge_tables;
    run_fresh(520);
    EXPECT_EQ(el().most_alive, 2u) << "no more than the maximum, a second spawner or not";
    EXPECT_TRUE(slots_of_type(kEdgeFlyerType).empty()) << "out of view, gone";
    EXPECT_EQ(cells::b(kEdgeFlyersLive), 0);
}

// With a maximum of 0 it starts none and tests every frame. Placed by the
// stage's list, it is counted once in its type's cell ($1B13): its end
// brings the cell back to 0.
TEST_F(EdgeRunTest, TheSpawnerEndsOnceThePlayerPassesItsLimit) {
    el().player_moves_on = 10;
    test_program().arm = [] {
        edge_tables();
        rom_byte(0, kEdgeMaxima, 0);
    };
    run_fresh(14);
    EXPECT_EQ(el().most_alive, 0u);
    EXPECT_TRUE(slots_of_type(kEdgeSpawnerType).empty());
    EXPECT_EQ(el().spawners_counted, 1) << "counted once while it runs";
    EXPECT_EQ(cells::b(0x1A9A + kEdgeSpawnerType), 0) << "and its end lowers the count again";
}

}  // namespace
}  // namespace morevant::test
