// The leaping thrower (list-A type 96): the choice of the player it faces
// (with the case the program leaves open), the entry edge, the leap, the one
// missile and the hops away; the squads' wall search (bounded by the map),
// follower depths, start delays and leap speeds by pattern, followers in a
// wall and a full lower half; the blow: pieces, bounce, blink and report, or
// an item; the freeze; the parent's count.
#include <gtest/gtest.h>

#include <algorithm>

#include "games/tallowmere/program/enemies/throwers/leaping_thrower.h"
#include "games/tallowmere/program/items/item_object.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/records/player_fields.h"
#include "games/tallowmere/tests/enemies/enemies_fixture.h"
#include "games/tallowmere/tests/enemies/list_scan.h"
#include "games/tallowmere/tests/services/map_fixture.h"

namespace tallowmere_test {
namespace {

using LeapingThrower = EnemiesTest;
using namespace leaper;

constexpr uint8_t kNoRecord = 60;  // an attribute of 4 or more whose map record does nothing

// Every cell of the map rows holding depths [from, to] gets the attribute.
void wall_rows(uint16_t from, uint16_t to, uint8_t attribute = kNoRecord) {
    for (uint32_t depth = from; depth <= to; depth += 16)
        for (uint16_t x = 0; x < 1024; x += 16) map_attribute_put(x, static_cast<uint16_t>(depth), attribute);
}

// The squad's members by place (the leader first).
std::vector<uint32_t> squad() {
    std::vector<uint32_t> members = list_a_of_type(kType);
    std::sort(members.begin(), members.end(), [](uint32_t a, uint32_t b) { return obj_w(a, place) < obj_w(b, place); });
    return members;
}
uint32_t counting_owner(uint16_t count) {
    obj_alloc_d_low();
    const uint32_t owner = M68kRegs.A1;
    obj_set_b(owner, obj::active, 1);
    obj_set_w(owner, 92, count);
    return owner;
}

// The player it faces: player 1 when active, then players 2 and 3 with
// strictly more vitality (from 0); with player 1 out and nobody else above 0
// the first active player (the program keeps whatever it chose before), and
// player 1's record with nobody active. Its depth is the chosen player's; it
// enters from the right edge when the screen's middle lies right of him.
TEST_F(LeapingThrower, ItFacesThePlayerOfMostVitalityFromTheFartherEdge) {
    struct Case {
        const char* name;
        bool active[3];
        int16_t vitality[3];
        int16_t player_x;
        int chosen;
    } cases[] = {
        {"the stronger second", {true, true, false}, {10, 20, 0}, 100, 1},
        {"a tie keeps the first", {true, true, true}, {30, 30, 30}, 100, 0},
        {"player 1 at 0", {true, true, false}, {0, 0, 0}, 100, 0},
        {"player 1 out", {false, true, true}, {0, 0, 5}, 100, 2},
        {"nobody above 0", {false, true, true}, {0, 0, 0}, 100, 1},
        {"only player 3", {false, false, true}, {0, 0, 0}, 100, 2},
        {"nobody active", {false, false, false}, {0, 0, 0}, 100, 0},
        {"at the middle", {true, false, false}, {50, 0, 0}, 192, 0},
        {"right of the middle", {true, false, false}, {50, 0, 0}, 300, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        obj_pools_init_all();
        for (int n = 0; n < 3; ++n) {
            const uint32_t p = a5_address(player_record(n));
            place(p, c.player_x, 0, static_cast<int16_t>(40 + 10 * n));
            obj_set_b(p, obj::active, c.active[n] ? 1 : 0);
            obj_set_w(p, obj::vitality, static_cast<uint16_t>(c.vitality[n]));
        }
        const uint32_t o = spawn_a_set_up(kType, 0, 200, 0);
        EXPECT_EQ(obj_ws(o, obj::z_pixel), 40 + 10 * c.chosen);
        const bool from_right = c.player_x < 192;
        EXPECT_EQ(obj_ws(o, obj::x_pixel), from_right ? 432 : -48);
        EXPECT_EQ(obj_b(o, obj::flip), from_right ? 0 : 0x20);
        EXPECT_EQ(obj_b(o, obj::sub_state), kLeap);
    }
}

// A lone thrower leaps in (x speed 512 toward the middle, landing), throws
// one list-C type-40 missile from where it stands, then hops away the way it
// came until it leaves the screen.
TEST_F(LeapingThrower, ALoneThrowerLeapsInThrowsOnceAndHopsAway) {
    for (int16_t player_x : {100, 300}) {
        SCOPED_TRACE(player_x);
        obj_pools_init_all();
        player_in_play(0, player_x, 60);
        const uint32_t o = spawn_a_set_up(kType, 0, 200, 0);
        const bool from_right = player_x < 192;
        frame();
        EXPECT_EQ(obj_ws(o, obj::vx), from_right ? -512 : 512);
        int n = 0, thrown_at = -1;
        int16_t nearest = obj_ws(o, obj::x_pixel);
        while (obj_b(o, obj::active) != 0 && n < 1000) {
            frame(), ++n;
            if (obj_b(o, obj::active) == 0) break;
            EXPECT_GE(obj_ws(o, obj::y_pixel), 0);
            nearest = from_right ? std::min(nearest, obj_ws(o, obj::x_pixel)) : std::max(nearest, obj_ws(o, obj::x_pixel));
            if (thrown_at < 0 && !list_c_of_type(kMissileType).empty()) thrown_at = n;
        }
        EXPECT_LT(n, 1000) << "it left the screen";
        const std::vector<uint32_t> made = list_c_of_type(kMissileType);
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(obj_b(made[0], obj::flip), from_right ? 0 : 0x20);
        EXPECT_EQ(obj_ws(made[0], obj::x_pixel), nearest) << "thrown where it landed";
        EXPECT_EQ(obj_ws(made[0], obj::z_pixel), 60);
        EXPECT_GT(thrown_at, 0);
        EXPECT_EQ(a5_rw(static_cast<uint16_t>(kPoolCounts + 2 * kPoolALow)), 16) << "its slot given back";
    }
}

struct SquadCase {
    uint8_t kind;
    int16_t leader;                 // its depth after the search
    int16_t followers[4];
    int16_t delays[4];
    int16_t leaps[5];               // x speeds by place, entering from the right
};

// The leader (player at depth 100, walls of the map at depths 48-63 and
// 160-175) walks its depth by 8 to the wall and steps back (8, 8 the other
// way, or 34); the followers stand in the pattern's column, each leaping
// two frames after its start delay has run out (the leader's is 0), at its
// place's speed.
TEST_F(LeapingThrower, SquadsStandInTheirPatternsColumnsWithTheirDelaysAndSpeeds) {
    const SquadCase cases[] = {
        {1, 156, {143, 130, 117, 104}, {8, 16, 24, 32}, {-752, -656, -560, -464, -368}},
        {2, 68, {81, 94, 107, 120}, {8, 16, 24, 32}, {-368, -464, -560, -656, -752}},
        {3, 130, {117, 143, 104, 156}, {8, 8, 16, 16}, {-752, -560, -560, -368, -368}},
        {7, 156, {143, 130, 117, 104}, {8, 16, 24, 32}, {-752, -656, -560, -464, -368}},
    };
    for (const SquadCase& c : cases) {
        SCOPED_TRACE(int{c.kind});
        obj_pools_init_all();
        map_clear();
        wall_rows(160, 175);
        wall_rows(48, 63);
        player_in_play(0, 100, 100);
        spawn_a(kType, c.kind, 0, 0);
        frame();
        const std::vector<uint32_t> members = squad();
        ASSERT_EQ(members.size(), 5u);
        EXPECT_EQ(obj_ws(members[0], obj::z_pixel), c.leader);
        int started[5] = {-1, -1, -1, -1, -1}, leapt[5] = {-1, -1, -1, -1, -1};
        int16_t waited[5] = {}, speed[5] = {};
        for (int f = 0; f <= 45; ++f) {
            if (f > 0) frame();
            for (int i = 0; i < 5; ++i) {
                const uint32_t m = members[i];
                if (started[i] < 0 && obj_b(m, obj::routine) == 2) started[i] = f, waited[i] = obj_ws(m, delay);
                if (leapt[i] < 0 && obj_b(m, obj::sub_state) == kLeap && obj_b(m, obj::sub_state2) == 2)
                    leapt[i] = f, speed[i] = obj_ws(m, obj::vx);
            }
        }
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            const uint32_t m = members[i];
            const int16_t d = i == 0 ? 0 : c.delays[i - 1];
            EXPECT_EQ(obj_w(m, leaper::place), i);
            EXPECT_EQ(obj_ws(m, obj::x_pixel) <= 432, true);
            EXPECT_EQ(obj_b(m, kind), c.kind);
            if (i > 0) {
                EXPECT_EQ(obj_ws(m, obj::z_pixel), c.followers[i - 1]);
            }
            EXPECT_EQ(waited[i], d);
            EXPECT_EQ(leapt[i] - started[i], d + 2);
            EXPECT_EQ(speed[i], c.leaps[i]);
        }
    }
    map_clear();
}

// A map with no wall over its whole depth ends the search: the leader stays
// at its player's depth (the program would step for ever).
TEST_F(LeapingThrower, TheWallSearchIsBoundedByTheMap) {
    map_clear();
    player_in_play(0, 100, 100);
    spawn_a(kType, 1, 0, 0);
    frame();
    const std::vector<uint32_t> members = squad();
    ASSERT_EQ(members.size(), 5u);
    EXPECT_EQ(obj_ws(members[0], obj::z_pixel), 100);
    EXPECT_EQ(obj_ws(members[4], obj::z_pixel), 48);
}

// Followers standing in a wall vanish on their first frame, each lowering
// the parent's count, which the leader raised for every follower it made;
// with list A's lower half full the squad is smaller.
TEST_F(LeapingThrower, FollowersInAWallVanishAndAFullLowerHalfGivesFewer) {
    map_clear();
    wall_rows(128, 143);
    wall_rows(64, 95);
    player_in_play(0, 100, 100);
    const uint32_t owner = counting_owner(1);
    const uint32_t leader = spawn_a(kType, 1, 0, 0);
    obj_set_l(leader, parent, owner);
    frames(2);  // followers in earlier slots start in the next frame
    std::vector<uint32_t> members = squad();
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(obj_ws(members[0], obj::z_pixel), 124);
    EXPECT_EQ(obj_ws(members[1], obj::z_pixel), 111);
    EXPECT_EQ(obj_ws(members[2], obj::z_pixel), 98);
    EXPECT_EQ(obj_w(owner, 92), 3) << "1 + 4 made - 2 in the wall";
    for (uint32_t m : members) EXPECT_EQ(obj_l(m, parent), owner);

    obj_pools_init_all();
    map_clear();
    player_in_play(0, 100, 100);
    for (int n = 0; n < 13; ++n) obj_alloc_a_low();
    spawn_a(kType, 2, 0, 0);
    frames(2);
    members = squad();
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(obj_w(members[1], leaper::place), 1);
    EXPECT_EQ(obj_w(members[2], leaper::place), 2);
}

// A blow: drop table 12, sound 99, a bounce away from its facing, one piece
// (list-F type 96, height 32) and a second while the missile is not out;
// then it blinks, reports (hit word & 0x300) + 2 and is gone, its parent
// counting one fewer. A blow of kind 4 or 5 with the damage mark makes an
// item of kind 0 or 3 instead.
TEST_F(LeapingThrower, ABlowKnocksOffPiecesBouncesBlinksAndReports) {
    struct Case {
        bool thrown;
        uint8_t code;
        size_t pieces;
        int item_kind;
    } cases[] = {{false, 1, 2, -1}, {true, 1, 1, -1}, {false, 4, 0, 0}, {true, 5, 0, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "thrown " << c.thrown << " code " << int{c.code});
        obj_pools_init_all();
        sound_ring_reset();
        score_award_queue_reset();
        player_in_play(2, 100, 60);
        const uint32_t owner = counting_owner(1);
        const uint32_t o = spawn_a_set_up(kType, 0, 0, 0);
        obj_set_w(o, obj::x_pixel, 200);  // on the screen, where its blink shows
        obj_set_l(o, parent, owner);
        obj_set_b(o, thrown, c.thrown ? 1 : 0);
        frames(3);  // in its leap: a frame with a hit box
        attack_at(obj_ws(o, obj::x_pixel), 60, 5, 4, 2, c.code);
        obj_set_w(a5_address(kPlayerAttackSlots), obj::y_pixel, static_cast<uint16_t>(obj_ws(o, obj::y_pixel)));
        frame();
        attack_clear();
        ASSERT_EQ(obj_b(o, obj::routine), 4);
        frame();
        EXPECT_EQ(list_f_of_type(kPieceType).size(), c.pieces);
        for (uint32_t p : list_f_of_type(kPieceType)) EXPECT_EQ(obj_ws(p, obj::y_pixel), 32);
        if (c.item_kind >= 0) {
            EXPECT_EQ(obj_b(o, obj::routine), 6);
            bool found = false;
            for (int i = 0; i < 10; ++i) {
                const uint32_t g = a5_address(static_cast<uint16_t>(kListGSlots + i * kObjectBytes));
                found |= obj_b(g, obj::active) != 0 && obj_b(g, item::kind) == c.item_kind;
            }
            EXPECT_TRUE(found);
            frame();
            EXPECT_EQ(obj_b(o, obj::active), 0);
            EXPECT_TRUE(ring(kAwardRing).empty());
            EXPECT_EQ(obj_w(owner, 92), 0);
            continue;
        }
        EXPECT_EQ(count_of(ring(kSoundRing), 99), 1);
        EXPECT_EQ(obj_ws(o, obj::vx), 512) << "away from the middle it faced";
        int n = 0, landings = 0, hidden = 0, shown = 0;
        uint8_t sub = obj_b(o, obj::sub_state);
        while (obj_b(o, obj::active) != 0 && n < 400) {
            frame(), ++n;
            if (obj_b(o, obj::active) == 0) break;
            if (obj_b(o, obj::sub_state) != sub) ++landings, sub = obj_b(o, obj::sub_state);
            if (obj_b(o, obj::routine) == 4 && sub == 6) ++(draw_list3_count() == 0 ? hidden : shown);
        }
        EXPECT_EQ(obj_b(o, obj::active), 0);
        EXPECT_EQ(landings, 2) << "the fall and the small bounce";
        EXPECT_GT(hidden, 4) << "it blinks";
        EXPECT_GT(shown, 4);
        EXPECT_EQ(ring(kAwardRing), std::vector<uint16_t>{0x202});
        EXPECT_EQ(obj_w(owner, 92), 0);
    }
}

// While the freeze byte is set a waiting member stays unseen and cannot be
// struck (it has no frame yet); one in the air stays where it is and can.
TEST_F(LeapingThrower, FrozenAWaitingMemberCannotBeStruckAndOneInTheAirCan) {
    map_clear();
    player_in_play(0, 100, 100);
    spawn_a(kType, 1, 0, 0);
    frame();
    frames(3);
    const std::vector<uint32_t> members = squad();
    ASSERT_EQ(members.size(), 5u);
    const uint32_t waiting = members[4], leaping = members[0];
    ASSERT_EQ(obj_b(waiting, obj::sub_state), kWait);
    ASSERT_EQ(obj_b(leaping, obj::sub_state), kLeap);
    a5_wb(kFreezeByte, 1);
    const int16_t x = obj_ws(leaping, obj::x_pixel), waited = obj_ws(waiting, delay);
    frames(4);
    EXPECT_EQ(obj_ws(leaping, obj::x_pixel), x);
    for (uint32_t target : {waiting, leaping}) {
        attack_at(obj_ws(target, obj::x_pixel), obj_ws(target, obj::z_pixel), 5, 4);
        obj_set_w(a5_address(kPlayerAttackSlots), obj::y_pixel, static_cast<uint16_t>(obj_ws(target, obj::y_pixel)));
        frame();
        attack_clear();
    }
    a5_wb(kFreezeByte, 0);
    EXPECT_EQ(obj_b(waiting, obj::routine), 2);
    EXPECT_EQ(obj_ws(waiting, delay), waited) << "its delay held";
    EXPECT_EQ(obj_b(leaping, obj::routine), 4);
}

}  // namespace
}  // namespace tallowmere_test
