// The path tanks: five consecutive slots or nothing (the record free to spawn
// again), the parts and their hit points, attack by route, the second box's
// hits wearing the tank down and its destruction destroying it, the band's
// edges, the turret's turn, volleys and new target, the crew thrown out, the
// hull picture following the hull.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/objects/bullets/bullets.h"
#include "games/mira2/objects/bullets/family_work.h"
#include "games/mira2/objects/hits/hit_tests.h"
#include "games/mira2/objects/segments/missiles_tanks_ids.h"
#include "games/mira2/objects/soldiers/soldiers.h"
#include "games/mira2/objects/tanks/path_tank_scripts.h"
#include "games/mira2/objects/tanks/path_tanks.h"
#include "games/mira2/tests/tanks/tanks_fixture.h"

namespace {

using namespace mira2;
using namespace mira2_test;

using Mira2PathTanks = EnemiesTest;

GameObject* pool_a() { return game_state.objects.pool_a; }

// Spawns one tank through the given route function and returns its hull, found by parameter. The
// spawn point and tag must be set first, because the route takes its place and its record from
// them. With an empty pool A the tank fills slots 0 to 4, so the tests reach the second box as
// slot 1, the hull picture as slot 2 and the turret as slot 3.
GameObject& route_tank(void (*route)(const uint8_t*), int x, int y, uint8_t tag = 5) {
    spawn_point(x, y);
    game_state.objects.spawn_tag = tag;
    route(nullptr);
    GameObject* h = find_param(pool_a(), kPoolASlots, kParamPathHull);
    EXPECT_NE(h, nullptr);
    return *h;
}

int count(const std::vector<int>& v, int x) { return static_cast<int>(std::count(v.begin(), v.end(), x)); }

TEST_F(Mira2PathTanks, ATankTakesFiveConsecutiveSlotsOrNothingAndItsRecordStaysFree) {
    // Three runs of four free slots, each one short. The run 36-39 ends at the pool's last slot,
    // so a search that counted past the end would show up here.
    pool_a_used_but({0, 1, 2, 3, 10, 11, 12, 13, 36, 37, 38, 39});
    spawn_point(300, 100);
    game_state.objects.spawn_tag = 5;
    tank_route_1(nullptr);
    EXPECT_EQ(count_param(pool_a(), kPoolASlots, kParamPathHull), 0);
    // A failed spawn leaves the record's mark at 0 and queues no sound, so the same record can be
    // tried again as soon as slots come free.
    EXPECT_EQ(game_state.objects.spawn_table[5][1], 0);
    EXPECT_EQ(sounds(), std::vector<int>{});
    // The run 0-3 is still too short, so the tank has to skip it and start at slot 10.
    pool_a()[14].head.state = kObjFree;  // 10-14 free
    tank_route_1(nullptr);
    for (int k = 0; k < 5; ++k) {
        GameObject& p = pool_a()[10 + k];
        EXPECT_EQ(p.head.param, 620 + k);
        EXPECT_EQ(pixels(p.head.x), 300);
        EXPECT_EQ(pixels(p.head.y), 100);
        // Each part refers to the hull's slot, and so does the hull itself.
        EXPECT_EQ(path_tank_work(p).hull.get(), &pool_a()[10]);
        // Only the hull carries the spawn tag; the other four parts hold 0 and are not tied to the
        // record.
        EXPECT_EQ(p.spawn_tag, k == 0 ? 5 : 0);
    }
    EXPECT_EQ(pool_a()[10].hp, 40);
    EXPECT_EQ(pool_a()[11].hp, 40);
    EXPECT_EQ(game_state.objects.spawn_table[5][1], 1);
    EXPECT_EQ(sounds(), std::vector<int>{46});
    // The last candidate: slots 35-39.
    pool_a_used_but({35, 36, 37, 38, 39});
    // Record 5 is still marked 1 by the tank before. A route called directly does not look at that
    // mark.
    tank_route_2(nullptr);
    EXPECT_EQ(pool_a()[35].head.param, 620);
}

TEST_F(Mira2PathTanks, RoutesOneAndThreeHitForEightTheOthersForTen) {
    void (*routes[5])(const uint8_t*) = {tank_route_1, tank_route_2, tank_route_3, tank_route_4, tank_route_5};
    const int attack[5] = {8, 10, 8, 10, 10};
    for (int r = 0; r < 5; ++r) {
        // Emptying the pools puts each route's tank back into slots 0 to 4; otherwise slot 1 would
        // still be the first tank's second box.
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        GameObject& h = route_tank(routes[r], 300, 100);
        EXPECT_EQ(h.attack, attack[r]) << r;
        // The route changes the hull's attack alone: the second box hits for 10 on each of the
        // five.
        EXPECT_EQ(pool_a()[1].attack, 10) << r;
    }
}

TEST_F(Mira2PathTanks, EveryHitPointEntryIs40WithThePlayersAndStageHeldToTheTable) {
    for (int players = 0; players <= 3; ++players)
        for (int stage = 0; stage <= 6; ++stage) {
            // The loops cover 4 x 7 = 28 pairs, 0 players and stage 0 among them. Since 40 is
            // expected throughout, a lookup outside the table shows only if it happens to read
            // another value.
            game_state.flow.players_in_game = static_cast<uint8_t>(players);
            game_state.flow.stage_number = static_cast<uint8_t>(stage);
            EXPECT_EQ(path_tank_hit_points(), 40) << players << "," << stage;
        }
}

// Hull and second box keep one shared total, whichever of them is hit: 40 - 15 = 25 after the box
// is hit, 25 - 15 = 10 after the hull is.
TEST_F(Mira2PathTanks, ShotsOnTheSecondBoxHurtTheTankLikeShotsOnTheHull) {
    GameObject& h = route_tank(tank_route_1, 300, 100);
    GameObject& box = pool_a()[1];
    run_frame();
    PlayerShot shot{};
    shot.damage = 15;
    obj_shot_hit(box, shot, 0);
    // The hit has to be handled and its timer run out before the next shot; within these frames
    // the new total also reaches the other part.
    run_frames(4);
    EXPECT_EQ(h.hp, 25);
    EXPECT_EQ(box.hp, 25);
    obj_shot_hit(h, shot, 0);
    run_frames(4);
    EXPECT_EQ(h.hp, 10);
    EXPECT_EQ(box.hp, 10);
    // The last hit on the second box destroys the tank: the award is the box's.
    request_rings_reset();
    // 15 against the 10 left destroys the box at once. The hull learns of it in the next frame's
    // pass and starts its own explosion one frame later, hence the two single frames below.
    obj_shot_hit(box, shot, 0);
    EXPECT_EQ(box.head.state, kObjDestroyed);
    run_frame();
    EXPECT_EQ(h.head.state, kObjDestroyed);
    run_frame();
    EXPECT_EQ(h.handler_active, kHandlerAnimStep);
    EXPECT_EQ(h.touch_w, 0);
    const std::vector<int> s = sounds();
    EXPECT_GE(count(s, 245), 1);
}

TEST_F(Mira2PathTanks, ATankLeavingTheBandFreesItsBoxesAndStopsTheEngineSounds) {
    for (const auto& [x, leaves] :
         {std::pair{463, false}, std::pair{464, true}, std::pair{-64, false}, std::pair{-65, true}}) {
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        GameObject& h = route_tank(tank_route_3, x, 100);
        // Drops the sounds of the spawn, so that the counts below hold only what leaving the band
        // queues.
        request_rings_reset();
        // A standing hull stays exactly on the edge value under test; the band runs from -64 to
        // 463 inclusive.
        h.vx = 0;
        // The box handler is called directly, once for the hull and once for the second box. Each
        // queues one 245 on leaving, which makes the 2 expected below.
        tank_boxes(h, false);
        tank_boxes(pool_a()[1], true);
        EXPECT_EQ(h.head.state == kObjFree, leaves) << x;
        EXPECT_EQ(pool_a()[1].head.state == kObjFree, leaves) << x;
        EXPECT_EQ(count(sounds(), 245), leaves ? 2 : 0) << x;
        if (!leaves) continue;
        // The picture, the turret and the last part are not freed by the calls above; they go in
        // their own handlers once the hull's slot is free.
        run_frames(2);
        EXPECT_EQ(count_param(pool_a(), kPoolASlots, 622) + count_param(pool_a(), kPoolASlots, 623) +
                      count_param(pool_a(), kPoolASlots, 624),
                  0)
            << x;
    }
}

TEST_F(Mira2PathTanks, TheBoxesFollowTheHullsDirection) {
    GameObject& h = route_tank(tank_route_1, 200, 100);
    GameObject& box = pool_a()[1];
    h.anim_timer = 100;  // its route's first record not yet read
    h.direction = 4;
    tank_boxes(h, false);
    tank_box_follow(box);
    // The two boxes lie on opposite sides of the tank's centre: the hull's at (10, 18), the second
    // one's at (-10, -18).
    EXPECT_EQ(h.touch_dx, 10);
    EXPECT_EQ(h.touch_dy, 18);
    EXPECT_EQ(box.touch_dx, -10);
    EXPECT_EQ(box.touch_dy, -18);
    EXPECT_EQ(box.direction, 4);
    EXPECT_EQ(h.touch_w, 22);
    EXPECT_EQ(h.block_h, 20);
    h.direction = 26;  // 13: sizes repeat from 16
    // 26 - 16 = 10, so this hull has the sizes of one facing the opposite way.
    tank_boxes(h, false);
    EXPECT_EQ(h.shot_w, 24);
    EXPECT_EQ(h.shot_h, 16);
}

// The turret's aim calls, one by one, on a standing tank.
struct Aim {
    // The turret's state after one call, and the number of bullet sounds that this call alone
    // queued.
    int direction, volley, wait, bullets;
};

TEST_F(Mira2PathTanks, AfterAVolleyOfFourTheTurretCountsDownSixCallsAndChoosesOnTheSeventh) {
    route_tank(tank_route_1, 200, 120);
    GameObject& t = pool_a()[3];
    place_player(0, 300, 120);  // straight to the right: direction 0
    std::vector<Aim> calls;
    for (int c = 1; c <= 12; ++c) {
        request_rings_reset();
        // Calling the aim directly, with no frames between, counts in calls and keeps the turret
        // and its bullets where they are.
        tank_turret_aim(t, 0);
        calls.push_back({t.direction, path_tank_work(t).volley_left, path_tank_work(t).aim_wait,
                         count(sounds(), kSoundTurretBullet)});
    }
    // Calls 1-4 fire (the choice on call 1), 5-10 count the wait down, 11 chooses and fires.
    const int volley[12] = {3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 3, 2};
    // Choosing a target loads the volley with 4 and the wait with 6, and the first bullet leaves
    // in the same call, so call 1 ends at 3 and 6. The wait moves only once the volley is empty: 5
    // after call 5, 0 after call 10. Call 11 finds it at 0 and chooses again.
    const int wait[12] = {6, 6, 6, 6, 5, 4, 3, 2, 1, 0, 6, 6};
    const int bullets[12] = {1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1};
    for (int c = 0; c < 12; ++c) {
        EXPECT_EQ(calls[c].volley, volley[c]) << c + 1;
        EXPECT_EQ(calls[c].wait, wait[c]) << c + 1;
        EXPECT_EQ(calls[c].bullets, bullets[c]) << c + 1;
    }
    GameObject* b = find_param(pool_b(game_state.objects), kPoolBSlots, kParamTurretBullet);
    ASSERT_NE(b, nullptr);
    // No frame has run since the shots, so the bullet still stands at the muzzle.
    EXPECT_EQ(pixels(b->head.x), pixels(t.head.x) + 32);  // the muzzle of direction 0
    // 19 x 4 = 76.
    EXPECT_EQ(family_work<BulletWork>(*b).life, 19);     // range 76
}

TEST_F(Mira2PathTanks, TheTurretTurnsTwoUnitsACallAndFiresOnlyOnceAligned) {
    route_tank(tank_route_1, 200, 120);
    GameObject& t = pool_a()[3];
    place_player(0, 200, 300);  // below: direction 8
    std::vector<int> dirs, shots;
    for (int c = 0; c < 6; ++c) {
        request_rings_reset();
        tank_turret_aim(t, 0);
        dirs.push_back(t.direction);
        shots.push_back(count(sounds(), kSoundTurretBullet));
    }
    // The turn goes 0, 2, 4, 6, 8 in four calls. The call that reaches 8 does not fire: the first
    // bullet leaves on call 5, which finds the turret already aligned.
    EXPECT_EQ(dirs, (std::vector<int>{2, 4, 6, 8, 8, 8}));
    EXPECT_EQ(shots, (std::vector<int>{0, 0, 0, 0, 1, 1}));
}

TEST_F(Mira2PathTanks, TheTurretHoldsFireOutsideTheCentreBox) {
    // Each point breaks one limit only, the other coordinate being well inside.
    const std::pair<int, int> outside[] = {{16, 120}, {368, 120}, {200, 16}, {200, 240}};
    for (const auto& [x, y] : outside) {
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        route_tank(tank_route_1, x, y);
        GameObject& t = pool_a()[3];
        t.head.x = fixed(x);
        t.head.y = fixed(y);
        // The player is straight to the right, where the turret already points, so nothing but its
        // position can hold the fire.
        place_player(0, x + 100, y);
        request_rings_reset();
        tank_turret_aim(t, 0);
        EXPECT_EQ(count(sounds(), kSoundTurretBullet), 0) << x << "," << y;
        // The volley was loaded but none of it spent, which shows that a target was chosen and
        // only the shot held back.
        EXPECT_EQ(path_tank_work(t).volley_left, 4);
    }
}

TEST_F(Mira2PathTanks, ADestroyedTankThrowsOutTwoDeadCrewmen) {
    GameObject& h = route_tank(tank_route_1, 200, 120);
    run_frames(2);
    GameObject& t = pool_a()[3];
    // Read before the shot, because the turret's slot is turned into a crewman and its position is
    // then his.
    const int tx = pixels(t.head.x), ty = pixels(t.head.y);
    PlayerShot shot{};
    shot.damage = 40;
    obj_shot_hit(h, shot, 0);
    // The turret's next follow call: within its six frames.
    for (int f = 0; f < 7 && t.head.param != kParamSoldierReleased; ++f) run_frame();
    // One crewman takes over the turret's own slot; the other is a new object found by its
    // parameter, 16 pixels lower.
    EXPECT_EQ(t.head.param, kParamSoldierReleased);
    EXPECT_EQ(t.killer, 1);
    GameObject* s = find_param(pool_a(), kPoolASlots, kParamSoldierPlaced);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->killer, 1);
    EXPECT_NEAR(pixels(s->head.x), tx, 2);
    EXPECT_NEAR(pixels(s->head.y), ty + 16, 2);
}

TEST_F(Mira2PathTanks, TheHullPictureTakesTheMovingHullsDirection) {
    GameObject& h = route_tank(tank_route_5, 300, 100);
    GameObject& pic = pool_a()[2];
    run_frames(31);  // route 5: 30 frames left, then down
    EXPECT_EQ(h.direction, 8);
    EXPECT_EQ(pic.direction, 8);
    // The pictures go by half directions: 8 / 2 = 4 past the first one.
    EXPECT_EQ(pic.sprite, kSpritePathHullMoving + 4);
    EXPECT_EQ(pixels(pic.head.x), pixels(h.head.x));
    run_frames(60);  // then it stands
    // The OR is 0 only when both speeds are 0.
    EXPECT_EQ(h.vx | h.vy, 0);
    // Standing uses another set of pictures, but the index stays 4 because the hull keeps its
    // direction.
    EXPECT_EQ(pic.sprite, kSpritePathHullStanding + 4);
}

}  // namespace
