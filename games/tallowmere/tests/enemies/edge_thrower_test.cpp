// The edge throwers (list-A type 80): the start with a player by the delay
// tables, the wait outside, the step in after the first toggle, the depth
// band, the zone in front, the throw and its delay, the knock-back and the
// return, the parent gone, going down or its slot reused, the pair with room
// for one.
#include <gtest/gtest.h>

#include "games/tallowmere/program/enemies/throwers/edge_thrower.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/services/object_services.h"
#include "games/tallowmere/tests/enemies/enemies_fixture.h"
#include "games/tallowmere/tests/enemies/list_scan.h"

namespace tallowmere_test {
namespace {

using EdgeThrowers = EnemiesTest;
using namespace edge;

constexpr uint16_t kMissileType = 32;

// A parent of type 44 standing (a list-D slot, which no runner of these
// tests runs).
uint32_t parent_standing_by() {
    obj_alloc_d_low();
    const uint32_t p = M68kRegs.A1;
    obj_set_b(p, obj::active, 1);
    obj_set_w(p, obj::type, kParentType);
    obj_set_b(p, obj::routine, 2);
    return p;
}
uint32_t thrower(uint8_t which, uint32_t parent_object) {
    const uint32_t o = EnemiesTest::spawn_a(kType, which, 0, 0);
    obj_set_l(o, edge::parent, parent_object);
    return o;
}
// Frames until `done` (at most `limit`); the frames run.
template <class Done>
int until(Done done, int limit) {
    int n = 0;
    while (!done() && n < limit) EnemiesTest::frame(), ++n;
    return n;
}
// A thrower at its edge, pacing (standing still), its check delay `wait`.
uint32_t at_the_edge(uint8_t which, uint32_t parent_object, uint16_t wait) {
    const uint32_t o = thrower(which, parent_object);
    EnemiesTest::frame();
    obj_set_b(o, obj::sub_state, kPace);
    obj_set_w(o, obj::x_pixel, static_cast<uint16_t>(which != 0 ? -16 : 384));
    obj_set_w(o, obj::vx, 0);
    obj_set_b(o, standing, 1);
    obj_set_w(o, pace, 500);
    obj_set_w(o, delay, wait);
    return o;
}

// With nobody active they do not start; then the wait outside lasts the
// start delay by players and difficulty (the left one 180 frames more),
// holding its place beside the camera.
TEST_F(EdgeThrowers, TheyWaitOutsideForTheStartDelayByPlayersAndDifficulty) {
    struct Case {
        int players;
        uint16_t difficulty;
        uint8_t which;
        int frames;
    } cases[] = {
        {1, 0, 0, 1200}, {1, 3, 1, 1380}, {1, 8, 0, 600}, {1, 15, 1, 480}, {2, 0, 0, 480},
        {2, 4, 1, 480},  {3, 0, 0, 300},  {3, 12, 1, 480},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.players << " players, difficulty " << c.difficulty << ", side " << int{c.which});
        obj_pools_init_all();
        a5_ww(kDifficultyWord, c.difficulty);
        a5_ww(kCameraX, 0);
        for (int n = 0; n < 3; ++n) obj_set_b(a5_address(player_record(n)), obj::active, 0);
        const uint32_t o = thrower(c.which, parent_standing_by());
        frames(5);
        EXPECT_EQ(obj_b(o, obj::routine), 0) << "nobody to throw at";
        for (int n = 0; n < c.players; ++n) player_in_play(n, 100, 80);
        a5_ww(kCameraX, 40);
        const int n = until([o] { return obj_b(o, obj::sub_state) == kPace; }, 2000);
        EXPECT_EQ(n, c.frames);
        EXPECT_EQ(obj_ws(o, obj::x_pixel), c.which != 0 ? 40 - 64 : 40 + 448);
        EXPECT_EQ(obj_ws(o, obj::z_pixel), 80);
        EXPECT_EQ(obj_b(o, obj::flip), c.which != 0 ? 0x20 : 0);
    }
    a5_ww(kDifficultyWord, 0);
    a5_ww(kCameraX, 0);
}

// The first pace frame flips the toggle to standing for 32 frames (the low
// bits of A5+0x8F16 at 0); then it walks in to its edge (camera X + 384 or
// - 16) and paces between depths 64 and 104 below the camera's Y at 128 at
// most.
TEST_F(EdgeThrowers, TheyStepInAfterTheFirstStandAndPaceTheDepthBand) {
    for (uint8_t which : {0, 1}) {
        SCOPED_TRACE(int{which});
        obj_pools_init_all();
        player_in_play(0, 100, 200);  // out of the zone
        a5_ww(kCameraY, 20);
        const uint32_t o = thrower(which, parent_standing_by());
        frame();
        obj_set_w(o, delay, 1);
        frame();
        ASSERT_EQ(obj_b(o, obj::sub_state), kPace);
        a5_ww(kRandom16, 0);
        const int16_t outside = obj_ws(o, obj::x_pixel);
        const int stood = until([o, outside] { return obj_ws(o, obj::x_pixel) != outside; }, 200);
        EXPECT_EQ(stood, 34) << "the toggle's frame, 32 frames standing, then the first step";
        const int16_t edge_x = which != 0 ? -16 : 384;
        until([o, edge_x] { return obj_ws(o, obj::x_pixel) == edge_x; }, 400);
        EXPECT_EQ(obj_ws(o, obj::x_pixel), edge_x);
        int16_t near = 999, far = -999;
        for (int n = 0; n < 1200; ++n) {
            frame();
            EXPECT_EQ(obj_ws(o, obj::x_pixel), edge_x);
            EXPECT_LE(std::abs(obj_ws(o, obj::vz)), 128);
            near = std::min(near, obj_ws(o, obj::z_pixel));
            far = std::max(far, obj_ws(o, obj::z_pixel));
        }
        // The pull of 8 turns a speed of 128 within 16 frames, 4 pixels on.
        EXPECT_LE(near, 20 + 64);
        EXPECT_GE(near, 20 + 64 - 5);
        EXPECT_GE(far, 20 + 104);
        EXPECT_LE(far, 20 + 104 + 5);
        EXPECT_TRUE(list_c_of_type(kMissileType).empty());
    }
    a5_ww(kCameraY, 0);
}

// The zone: active, in the normal state, within 12 of its depth and within
// 96 of the point 96 in front of it.
TEST_F(EdgeThrowers, TheZoneInFront) {
    struct Case {
        uint8_t facing;
        int16_t thrower_x, player_x, dz;
        uint8_t active, routine;
        bool in;
    } cases[] = {
        {0, 384, 288, 0, 1, 2, true},      {0, 384, 192, 0, 1, 2, true},     {0, 384, 191, 0, 1, 2, false},
        {0, 384, 384, 0, 1, 2, true},      {0, 384, 385, 0, 1, 2, false},    {0, 384, 288, 12, 1, 2, true},
        {0, 384, 288, -12, 1, 2, true},    {0, 384, 288, 13, 1, 2, false},   {0, 384, 288, -13, 1, 2, false},
        {0, 384, 288, 0, 0, 2, false},     {0, 384, 288, 0, 1, 4, false},    {0x20, -16, 176, 0, 1, 2, true},
        {0x20, -16, 177, 0, 1, 2, false},  {0x20, -16, -16, 0, 1, 2, true},  {0x20, -16, -17, 0, 1, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "thrower " << c.thrower_x << " player " << c.player_x << " dz " << c.dz);
        const uint32_t o = a5_address(kListASlots);
        place(o, c.thrower_x, 0, 80);
        obj_set_b(o, obj::flip, c.facing);
        const uint32_t p = a5_address(player_record(0));
        place(p, c.player_x, 0, static_cast<int16_t>(80 + c.dz));
        obj_set_b(p, obj::active, c.active);
        obj_set_b(p, obj::routine, c.routine);
        M68kRegs.A0 = o;
        M68kRegs.A1 = p;
        thrower_player_in_zone();
        EXPECT_EQ(M68kRegs.D0, c.in ? 0 : 1);
        EXPECT_EQ(M68kRegs.result == 0, c.in);
    }
}

// At the end of the check delay a player in the zone is thrown at: sound 45
// and one list-C type-32 missile 72 ahead at height + 80 with +54 and +96 0
// and the thrower's facing; after the throw the delay after a throw.
TEST_F(EdgeThrowers, AThrowReleasesOneMissileThenWaitsTheDelayAfterAThrow) {
    for (uint8_t which : {0, 1}) {
        SCOPED_TRACE(int{which});
        obj_pools_init_all();
        sound_ring_reset();
        player_in_play(0, which != 0 ? 100 : 280, 84);
        const uint32_t o = at_the_edge(which, parent_standing_by(), 3);
        obj_set_w(o, obj::z_pixel, 80);
        frames(2);
        EXPECT_EQ(obj_b(o, obj::sub_state), kPace);
        frame();
        EXPECT_EQ(obj_b(o, obj::sub_state), kThrow);
        const int n = until([o] { return obj_b(o, obj::sub_state) != kThrow; }, 200);
        EXPECT_EQ(n, 16 + 8 + 1 + 8 + 48);
        const std::vector<uint32_t> made = list_c_of_type(kMissileType);
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(count_of(ring(kSoundRing), kThrowSound), 1);
        EXPECT_EQ(obj_ws(made[0], obj::x_pixel), which != 0 ? -16 + 72 : 384 - 72);
        EXPECT_EQ(obj_ws(made[0], obj::y_pixel), 80);
        EXPECT_EQ(obj_b(made[0], 54), 0);
        EXPECT_EQ(obj_b(made[0], 96), 0);
        EXPECT_EQ(obj_b(made[0], obj::flip), which != 0 ? 0x20 : 0);
        EXPECT_EQ(obj_w(o, delay), 210) << "one player, difficulty 0";
    }
}

// A blow knocks it back out of the view (sound 71); off the screen it waits
// outside again for the delay after a knock-back, with vitality 1. Waiting
// outside it cannot be struck.
TEST_F(EdgeThrowers, ABlowKnocksItOutAndItComesBackAfterTheKnockDelay) {
    player_in_play(0, 100, 200);
    player_in_play(1, 100, 200);
    const uint32_t o = at_the_edge(0, parent_standing_by(), 500);
    obj_set_w(o, obj::z_pixel, 80);
    frame();
    attack_at(384, 80, 5, 4);
    until([o] { return obj_b(o, obj::routine) == 4; }, 4);
    attack_clear();
    ASSERT_EQ(obj_b(o, obj::routine), 4);
    EXPECT_EQ(count_of(ring(kSoundRing), kKnockSound), 1);
    EXPECT_EQ(obj_ws(o, obj::vx), 256);
    until([o] { return obj_b(o, obj::routine) != 4; }, 400);
    EXPECT_EQ(obj_b(o, obj::routine), 2);
    EXPECT_EQ(obj_b(o, obj::sub_state), kWaitOutside);
    EXPECT_EQ(obj_w(o, delay), 180) << "two players, difficulty 0";
    EXPECT_EQ(obj_ws(o, obj::vitality), 1);
    EXPECT_EQ(obj_b(o, obj::hit_flags), 3);
    attack_at(obj_ws(o, obj::x_pixel), 80, 5, 4);
    frames(8);
    attack_clear();
    EXPECT_EQ(obj_b(o, obj::routine), 2) << "not struck outside";
}

// Its parent gone or going down (routine 4 or more, sub-state 2) knocks it
// away for good; a parent slot holding another type frees it at once, and so
// does a link that names no object slot.
TEST_F(EdgeThrowers, WithoutAStandingParentItVanishes) {
    struct Case {
        const char* name;
        uint8_t active, routine, sub;
        uint16_t type;
        bool at_once, unlinked;
    } cases[] = {
        {"gone", 0, 2, 0, kParentType, false, false},         {"going down", 1, 4, 2, kParentType, false, false},
        {"handing over", 1, 6, 2, kParentType, false, false}, {"another type", 1, 2, 0, 48, true, false},
        {"no slot named", 1, 2, 0, kParentType, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        obj_pools_init_all();
        player_in_play(0, 100, 200);
        const uint32_t p = parent_standing_by();
        const uint32_t o = at_the_edge(1, p, 500);
        obj_set_w(o, obj::x_pixel, 100);  // on the screen
        frame();
        obj_set_b(p, obj::active, c.active);
        obj_set_b(p, obj::routine, c.routine);
        obj_set_b(p, obj::sub_state, c.sub);
        obj_set_w(p, obj::type, c.type);
        if (c.unlinked) obj_set_l(o, edge::parent, 0);
        frame();
        if (c.at_once) {
            EXPECT_EQ(obj_b(o, obj::active), 0);
            continue;
        }
        EXPECT_EQ(obj_b(o, obj::routine), 4);
        EXPECT_EQ(obj_ws(o, obj::vx), -256);
        obj_set_b(p, obj::active, 1);
        obj_set_b(p, obj::routine, 2);  // standing again does not bring it back
        const int n = until([o] { return obj_b(o, obj::active) == 0; }, 400);
        EXPECT_LT(n, 400);
    }
}

// With room for one thrower only the left-side one is made.
TEST_F(EdgeThrowers, WithRoomForOneOnlyTheLeftSideThrowerIsMade) {
    while (true) {
        obj_alloc_a_high();
        if (M68kRegs.C != 0) break;
    }
    for (int n = 0; n < 15; ++n) obj_alloc_a_low();
    M68kRegs.A0 = parent_standing_by();
    spawn_a_type80_pair();
    const std::vector<uint32_t> made = list_a_of_type(kType);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(obj_b(made[0], side), 1);
}

}  // namespace
}  // namespace tallowmere_test
