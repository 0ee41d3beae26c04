// The item thief (list-A type 72): its spawner's limits, the start at the
// right edge and its six probes, the walk to a lying item and the pick-up on
// the test frames, the second item that turns it about (and the items it
// then leaves lying), the dodge of a player at its depth, a blow that drops
// what it carries and a kind-14 item where it comes to rest before it runs
// off, and the blows of kinds 4 and 5 that turn it into an item.
#include <gtest/gtest.h>

#include <algorithm>

#include "games/tallowmere/program/enemies/throwers/item_thief.h"
#include "games/tallowmere/program/items/item_cells.h"
#include "games/tallowmere/program/items/item_object.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/tests/enemies/enemies_fixture.h"
#include "games/tallowmere/tests/enemies/list_scan.h"
#include "games/tallowmere/tests/services/map_fixture.h"

namespace tallowmere_test {
namespace {

using ItemThief = EnemiesTest;
using namespace thief;

uint32_t slot_g(int i) { return a5_address(static_cast<uint16_t>(kListGSlots + i * kObjectBytes)); }
// An item of `kind` lying in play in list-G slot i.
uint32_t lying_item(int i, uint8_t kind, int16_t x, int16_t depth) {
    const uint32_t g = slot_g(i);
    obj_set_b(g, obj::active, 1);
    obj_set_w(g, obj::type, 4);
    obj_set_b(g, obj::routine, 2);
    obj_set_b(g, item::kind, kind);
    EnemiesTest::place(g, x, 0, depth);
    return g;
}
// The items of list G (any routine) by kind.
std::vector<int> kinds_in_g() {
    std::vector<int> kinds;
    for (int i = 0; i < 10; ++i)
        if (obj_b(slot_g(i), obj::active) != 0) kinds.push_back(obj_b(slot_g(i), item::kind));
    std::sort(kinds.begin(), kinds.end());
    return kinds;
}
// A thief after its start, moved to (x, depth), in sub-state `sub`.
uint32_t thief_at(int16_t x, int16_t depth, uint8_t sub = thief::kStand, uint8_t frames_left = 100) {
    a5_wb(kThiefPresent, 0);
    obj_alloc_a_low();
    const uint32_t o = M68kRegs.A1;
    obj_set_b(o, obj::active, 1);
    obj_set_w(o, obj::type, kType);
    EnemiesTest::frame();
    EnemiesTest::place(o, x, 0, depth);
    obj_set_b(o, obj::sub_state, sub);
    obj_set_b(o, obj::sub_state2, 0);
    obj_set_b(o, timer, frames_left);
    obj_set_b(o, look, 200);
    a5_wb(kThiefPresent, 1);
    return o;
}
int slot_countdown(uint32_t o) { return 31 - static_cast<int>((o - a5_address(kListASlots)) / kObjectBytes); }
template <class Done>
int until(Done done, int limit) {
    int n = 0;
    while (!done() && n < limit) EnemiesTest::frame(), ++n;
    return n;
}

// One thief at a time, eight at most, from list A's lower half or else its
// upper half, nothing with both full.
TEST_F(ItemThief, ItsSpawnerMakesOneAtATimeAndEightAtMost) {
    struct Case {
        uint8_t present, count;
        int lower_taken;
        bool upper_full, made;
    } cases[] = {
        {0, 0, 0, false, true},  {0, 7, 0, false, true},  {1, 0, 0, false, false},
        {0, 8, 0, false, false}, {0, 0, 16, false, true}, {0, 0, 16, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "present " << int{c.present} << " count " << int{c.count} << " lower "
                                        << c.lower_taken << " upper full " << c.upper_full);
        obj_pools_init_all();
        a5_wb(kThiefPresent, c.present);
        a5_wb(kThiefCount, c.count);
        for (int n = 0; n < c.lower_taken; ++n) obj_alloc_a_low();
        if (c.upper_full)
            for (int n = 0; n < 16; ++n) obj_alloc_a_high();
        spawn_a_type72();
        const std::vector<uint32_t> made = list_a_of_type(kType);
        EXPECT_EQ(made.size(), c.made ? 1u : 0u);
        EXPECT_EQ(a5_b(kThiefPresent), c.made ? 1 : c.present);
        EXPECT_EQ(a5_b(kThiefCount), c.made ? c.count + 1 : c.count);
        if (c.made) {
            EXPECT_EQ(obj_b(made[0], obj::pool_half), c.lower_taken == 16 ? 1 : 0);
        }
    }
    a5_wb(kThiefPresent, 0);
    a5_wb(kThiefCount, 0);
}

// It starts at camera X + 383, at the first depth from camera Y + 64 in
// steps of 16 whose map attribute is below 4, or at camera Y + 160 after six
// walls; it heads left on the walking ellipse.
TEST_F(ItemThief, ItStartsAtTheRightEdgeAtTheFirstFreeDepth) {
    struct Case {
        int walls;  // cells of 4 or more from camera Y + 64 down
        int16_t depth;
    } cases[] = {{0, 64}, {1, 80}, {5, 144}, {6, 160}, {7, 160}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.walls);
        obj_pools_init_all();
        map_clear();
        a5_ww(kCameraX, 100);
        a5_ww(kCameraY, 20);
        for (int n = 0; n < c.walls; ++n) map_attribute_put(483, static_cast<uint16_t>(20 + 64 + 16 * n), 60);
        map_attribute_put(483, static_cast<uint16_t>(20 + 64 + 16 * c.walls), 3);  // below 4: free
        a5_wb(kThiefPresent, 0);
        spawn_a_type72();
        ASSERT_EQ(list_a_of_type(kType).size(), 1u);
        const uint32_t o = list_a_of_type(kType)[0];
        frame();
        EXPECT_EQ(obj_b(o, obj::routine), 2);
        EXPECT_EQ(obj_ws(o, obj::z_pixel), 20 + c.depth);
        EXPECT_EQ(obj_ws(o, obj::x_pixel), 483);
        EXPECT_EQ(obj_b(o, obj::direction), 24);
        EXPECT_EQ(obj_l(o, obj::motion_table), m68k_address(kMotionSetB[13]));
        EXPECT_EQ(obj_b(o, obj::hit_flags), 3);
        EXPECT_EQ(obj_ws(o, obj::vitality), 1);
    }
    map_clear();
    a5_ww(kCameraX, 0);
    a5_ww(kCameraY, 0);
    a5_wb(kThiefPresent, 0);
}

// Walking, it heads for the first item lying in list G and takes it once on
// a test frame it is within reach (depth 8, x 16, height -16 to 32): the
// item's routine 6, its kind carried; the pick-up plays and it stands.
TEST_F(ItemThief, ItWalksToALyingItemAndTakesIt) {
    const uint32_t item = lying_item(3, 9, 200, 60);
    lying_item(4, 15, 260, 60);  // not a kind it takes
    const uint32_t o = thief_at(300, 52, thief::kWalk, 0);
    const int n = until([o] { return obj_b(o, carried) != 0; }, 300);
    ASSERT_LT(n, 300);
    EXPECT_EQ(obj_b(item, obj::routine), 6);
    EXPECT_EQ(obj_b(item, obj::sub_state), 0);
    EXPECT_EQ(obj_b(o, first_kind), 9);
    EXPECT_EQ(obj_b(o, obj::sub_state), thief::kPickUp);
    EXPECT_LE(std::abs(obj_ws(o, obj::x_pixel) - 200), 16);
    EXPECT_LE(std::abs(obj_ws(o, obj::z_pixel) - 60), 8);
    EXPECT_EQ(((a5_rw(kModeFrames) - 1) + slot_countdown(o)) & 3, 0) << "taken on a test frame";
    until([o] { return obj_b(o, obj::sub_state) != thief::kPickUp; }, 40);
    EXPECT_EQ(obj_b(o, obj::sub_state), thief::kStand);
    EXPECT_EQ(obj_b(o, obj::flip), 0) << "one item: no turn";
}

// The second item turns it about (the pick-up's second form); carrying two it
// takes no more: the items it then passes stay lying. It walks on until it
// is out of view, gone with what it carries.
TEST_F(ItemThief, WithTwoItemsItTurnsAboutAndLeavesFurtherItemsLying) {
    const uint32_t second = lying_item(0, 5, 200, 60);
    const uint32_t third = lying_item(1, 7, 204, 60);
    const uint32_t o = thief_at(200, 60, thief::kStand, 30);
    obj_set_b(o, carried, 1);
    obj_set_b(o, first_kind, 2);
    until([o] { return obj_b(o, carried) == 2; }, 8);
    ASSERT_EQ(obj_b(o, carried), 2);
    EXPECT_EQ(obj_b(o, first_kind + 1), 5);
    EXPECT_EQ(obj_b(second, obj::routine), 6);
    until([o] { return obj_b(o, obj::sub_state) != thief::kPickUp; }, 40);
    EXPECT_EQ(obj_b(o, obj::flip), 0x20) << "turned about";
    EXPECT_EQ(obj_b(o, obj::direction), 8);
    for (int f = 0; f < 40; ++f) {
        frame();
        EXPECT_EQ(obj_b(o, carried), 2);
        EXPECT_EQ(obj_b(third, obj::routine), 2) << "left lying, frame " << f;
    }
    const int n = until([o] { return obj_b(o, obj::active) == 0; }, 1000);
    EXPECT_LT(n, 1000);
    EXPECT_EQ(a5_b(kThiefPresent), 0);
    EXPECT_EQ(obj_b(third, obj::active), 1);
}

// Walking with no item about it keeps to its heading, and veers for 10
// frames when a free player in his normal steps stands within 12 of its
// depth: direction (draw A5+0x8F16 & 8, or 4 when draw A5+0x8F18 & 7 is 0)
// + 4, + 16 facing left.
TEST_F(ItemThief, ItDodgesAPlayerAtItsDepth) {
    struct Case {
        uint16_t r16, r18;
        uint8_t facing;
        int16_t dz;
        uint16_t held;
        uint8_t direction;
        bool dodges;
    } cases[] = {
        {0, 1, 0, 0, 0, 20, true},    {8, 1, 0, 12, 0, 28, true},  {8, 0, 0, -12, 0, 24, true},
        {0, 3, 0x20, 0, 0, 4, true},  {8, 5, 0x20, 0, 0, 12, true}, {0, 0, 0x20, 0, 0, 8, true},
        {0, 1, 0, 13, 0, 24, false},  {0, 1, 0, 0, 1, 24, false},  {0, 1, 0x20, -13, 0, 8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "r16 " << c.r16 << " r18 " << c.r18 << " facing " << int{c.facing}
                                        << " dz " << c.dz << " held " << c.held);
        obj_pools_init_all();
        const uint32_t p = player_in_play(0, 40, static_cast<int16_t>(80 + c.dz));
        obj_set_b(p, obj::sub_state2, 2);
        obj_set_w(p, 92, c.held);
        const uint32_t o = thief_at(200, 80, thief::kWalk, 100);
        obj_set_b(o, obj::flip, c.facing);
        frame();  // the walk's first frame: the timer and the draw
        a5_ww(kRandom16, c.r16);
        a5_ww(kRandom18, c.r18);
        obj_set_b(o, dodge, 0);
        obj_set_b(o, obj::flip, c.facing);
        frame();
        EXPECT_EQ(obj_b(o, obj::direction), c.direction);
        EXPECT_EQ(obj_b(o, dodge), c.dodges ? 10 : 0);
    }
}

// Any other blow: sound 99, what it carries dropped beside it, thrown away
// from the striker (+768, up 512); it lands, slides raising dust, and where
// it comes to rest an item of kind 14; it gets up, turns about and runs off
// at 768. It is not struck again.
TEST_F(ItemThief, ABlowDropsWhatItCarriesAndAKind14WhereItRests) {
    struct Case {
        int16_t striker_x;
        uint8_t carried_kinds[2];
        uint8_t facing;
        int16_t vx;
    } cases[] = {{100, {5, 7}, 0, 768}, {300, {6, 0}, 0x20, -768}, {200, {0, 0}, 0x20, -768}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.striker_x);
        obj_pools_init_all();
        sound_ring_reset();
        player_in_play(0, c.striker_x, 200);
        const uint32_t o = thief_at(200, 60, thief::kStand, 200);
        int n = 0;
        for (uint8_t k : c.carried_kinds)
            if (k != 0) obj_set_b(o, first_kind + n, k), ++n;
        obj_set_b(o, carried, n);
        attack_at(200, 60, 5, 4, 0, 1);
        until([o] { return obj_b(o, obj::routine) == 4; }, 4);
        ASSERT_EQ(obj_b(o, obj::routine), 4);
        EXPECT_EQ(count_of(ring(kSoundRing), kStruckSound), 1);
        std::vector<int> want;
        for (uint8_t k : c.carried_kinds)
            if (k != 0) want.push_back(k);
        EXPECT_EQ(kinds_in_g(), want);
        for (int i = 0; i < 10; ++i) {
            const uint32_t g = slot_g(i);
            if (obj_b(g, obj::active) == 0) continue;
            EXPECT_LE(std::abs(obj_ws(g, obj::x_pixel) - obj_ws(o, obj::x_pixel) + obj_ws(o, obj::vx) / 256), 8);
            EXPECT_EQ(obj_ws(g, obj::y_pixel), 16);
        }
        EXPECT_EQ(obj_b(o, obj::flip), c.facing);
        EXPECT_EQ(obj_ws(o, obj::vx), c.vx);
        // Still under the blow, it is not struck again.
        const int rest = until([o] { return obj_w(o, obj::ay) == 0 && obj_w(o, obj::ax) == 0 && obj_w(o, obj::vx) == 0; },
                               300);
        attack_clear();
        ASSERT_LT(rest, 300);
        EXPECT_EQ(count_of(ring(kSoundRing), kStruckSound), 1);
        EXPECT_FALSE(list_f_of_type(20).empty()) << "skid dust";
        want.push_back(kRestKind);
        std::sort(want.begin(), want.end());
        EXPECT_EQ(kinds_in_g(), want);
        until([o] { return obj_b(o, obj::sub_state3) == thief::kRunning; }, 100);
        EXPECT_EQ(obj_b(o, obj::flip), c.facing ^ 0x20) << "turned about";
        EXPECT_EQ(obj_ws(o, obj::vx), c.vx) << "running on away from the striker";
        const int gone = until([o] { return obj_b(o, obj::active) == 0; }, 1000);
        EXPECT_LT(gone, 1000);
        EXPECT_EQ(a5_b(kThiefPresent), 0);
    }
}

// Blows of kinds 4 and 5 turn it into an item of kind 0 or 3 at height + 16;
// what it carried is lost.
TEST_F(ItemThief, BlowsOfKindsFourAndFiveTurnItIntoAnItem) {
    for (uint8_t code : {4, 5}) {
        SCOPED_TRACE(int{code});
        obj_pools_init_all();
        player_in_play(0, 100, 200);
        const uint32_t o = thief_at(200, 60, thief::kStand, 200);
        obj_set_b(o, carried, 2);
        obj_set_b(o, first_kind, 5);
        obj_set_b(o, first_kind + 1, 6);
        attack_at(200, 60, 5, 4, 0, code);
        until([o] { return obj_b(o, obj::active) == 0; }, 4);
        attack_clear();
        EXPECT_EQ(obj_b(o, obj::active), 0);
        EXPECT_EQ(kinds_in_g(), std::vector<int>{code == 4 ? 0 : 3});
        for (int i = 0; i < 10; ++i) {
            if (obj_b(slot_g(i), obj::active) == 0) continue;
            EXPECT_EQ(obj_ws(slot_g(i), obj::x_pixel), 200);
            EXPECT_EQ(obj_ws(slot_g(i), obj::y_pixel), 16);
            EXPECT_EQ(obj_ws(slot_g(i), obj::z_pixel), 60);
        }
        EXPECT_EQ(a5_b(kThiefPresent), 0);
    }
}

}  // namespace
}  // namespace tallowmere_test
