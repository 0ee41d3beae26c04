// The tanks with homing missiles: four consecutive slots or nothing (the
// record free to spawn again), the boardable tanks limited by the players,
// the guarded spawners, the entry and the drive, holding fire within 47
// pixels and while three missiles live, the ground probe, the ways out and
// the counts, the boardable wreck; the missiles' corrections, their life left
// of x = -64, their bursts and trails; the exhaust-rate calls.
#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/hits/hit_tests.h"
#include "games/mira2/objects/grenadier/grenadier.h"
#include "games/mira2/objects/segments/missiles_tanks_ids.h"
#include "games/mira2/objects/tanks/missile_count.h"
#include "games/mira2/objects/tanks/tank_scripts.h"
#include "games/mira2/objects/tanks/tanks.h"
#include "games/mira2/tests/tanks/tanks_fixture.h"

namespace {

using namespace mira2;
using namespace mira2_test;

using Mira2Tanks = EnemiesTest;

GameObject* pool_a() { return game_state.objects.pool_a; }

// Spawns a tank from record 9 and returns the hull in the lowest slot, which is the new tank's
// only while no other hull sits below it. In an empty pool its four parts take slots 0 to 3.
GameObject& spawn_tank_a(int x, int y, uint8_t tag = 9) {
    spawn_point(x, y);
    game_state.objects.spawn_tag = tag;
    tank_spawn_a(nullptr);
    GameObject* h = find_param(pool_a(), kPoolASlots, kParamTankHull);
    EXPECT_NE(h, nullptr);
    return *h;
}

// A hull driving, its timers set so that only what the test watches runs
// soon: the target chosen, heading, drive and probe steps far off.
GameObject& driving_hull(int x, int y) {
    // With one player and no boardable tank counted yet, the tank made here is a boardable one.
    game_state.flow.players_in_game = 1;
    GameObject& h = spawn_tank_a(x, y);
    run_frames(1 + 16);  // the aim and the wait; the start in the last frame
    EXPECT_EQ(h.handler_active, missiles_tanks_id(kMtTankHullStep));
    TankWork& w = tank_work(h);
    // A test then sets the one timer it watches to 1, so that step runs in the very next frame
    // while the others stay out of its way.
    w.retarget_timer = w.heading_timer = w.drive_timer = w.probe_timer = 255;
    w.target = &game_state.players[0].head;
    // The hull stands still, so its distance to the target stays what the test set up.
    h.vx = h.vy = 0;
    game_state.players[0].invuln_timer = 255;  // the missiles pass through the target
    return h;
}

TEST_F(Mira2Tanks, ATankTakesFourConsecutiveSlotsOrNothingAndItsRecordStaysFree) {
    game_state.flow.players_in_game = 1;
    // Three runs of three free slots, each one short of a tank.
    pool_a_used_but({0, 1, 2, 5, 6, 7, 30, 31, 32});
    spawn_point(200, 100);
    game_state.objects.spawn_tag = 9;
    // The four spawners share the rule, the guarded ones too: their guard lets them through here,
    // as no tank is counted.
    for (auto spawn : {tank_spawn_a, tank_spawn_b, tank_spawn_a_guarded, tank_spawn_b_guarded}) {
        spawn(nullptr);
        EXPECT_EQ(game_state.tanks.tank_count, 0);
        EXPECT_EQ(game_state.objects.spawn_table[9][1], 0);
        // A failed spawn must not use up a crew place either, or the next tank could no longer be
        // boardable.
        EXPECT_EQ(game_state.tanks.crew_tank_count, 0);
    }
    pool_a()[33].head.state = kObjFree;  // 30-33 free
    tank_spawn_a(nullptr);
    EXPECT_EQ(game_state.tanks.tank_count, 1);
    EXPECT_EQ(game_state.objects.spawn_table[9][1], 1);
    for (int k = 0; k < 4; ++k) {
        GameObject& p = pool_a()[30 + k];
        EXPECT_EQ(p.head.param, 860 + k);
        EXPECT_EQ(p.head.state, kObjActive);
        // The owner of each part is the hull's slot, the hull being its own.
        EXPECT_EQ(tank_owner(p), &pool_a()[30]);
        EXPECT_EQ(pixels(p.head.x), 200);
        EXPECT_EQ(pixels(p.head.y), 100);
        // Only the hull answers for the spawn record; its three parts carry 0.
        EXPECT_EQ(p.spawn_tag, k == 0 ? 9 : 0);
    }
    const GameObject& hull = pool_a()[30];
    EXPECT_EQ(hull.direction, 10);
    EXPECT_EQ(tank_work(pool_a()[30]).heading, 10);
    EXPECT_EQ(hull.hp, 10000);
    EXPECT_EQ(hull.block_w, 18);
    EXPECT_EQ(pool_a()[34].head.state, kObjActive);  // untouched
}

TEST_F(Mira2Tanks, BoardableTanksAreLimitedToThePlayersInTheGame) {
    for (int players = 1; players <= 3; ++players) {
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        // The counts lie outside the object pools, so clearing the pools alone would carry the
        // last round's tanks over into this one.
        game_state.tanks = TankWords{};
        game_state.flow.players_in_game = static_cast<uint8_t>(players);
        std::vector<int> boardable;
        for (int t = 0; t < 4; ++t) {
            spawn_point(100 + 40 * t, 100);
            tank_spawn_a(nullptr);
            // Four slots a tank in an empty pool: the hull of tank t is in slot 4 * t.
            boardable.push_back(tank_work(pool_a()[4 * t]).boardable);
        }
        std::vector<int> expected(4, 0);
        // The first tanks get the places. With 2 players the marks are 80, 80, 0, 0, though all
        // four tanks are made and counted.
        for (int t = 0; t < players; ++t) expected[t] = 80;
        EXPECT_EQ(boardable, expected) << players;
        EXPECT_EQ(game_state.tanks.crew_tank_count, players);
        EXPECT_EQ(game_state.tanks.tank_count, 4);
    }
}

TEST_F(Mira2Tanks, TheGuardedSpawnersWaitWhileTwoTanksLive) {
    game_state.flow.players_in_game = 1;
    for (auto spawn : {tank_spawn_a_guarded, tank_spawn_b_guarded}) {
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        // The count is set by hand while the pool is empty: the guard goes by the count, not by
        // the hulls it could find.
        game_state.tanks.tank_count = 2;
        spawn(nullptr);
        EXPECT_EQ(count_param(pool_a(), kPoolASlots, kParamTankHull), 0);
        game_state.tanks.tank_count = 1;
        // At 1 the spawner goes ahead and brings the count to 2, where it would wait again.
        spawn(nullptr);
        EXPECT_EQ(count_param(pool_a(), kPoolASlots, kParamTankHull), 1);
        EXPECT_EQ(game_state.tanks.tank_count, 2);
    }
}

TEST_F(Mira2Tanks, TheHullIsInvulnerableUntilItStartsThenHas16HitPoints) {
    place_player(0, 300, 100);
    game_state.flow.players_in_game = 1;
    GameObject& h = spawn_tank_a(100, 100);
    run_frame();  // the aim
    // The hull swings from its spawn direction 10 to the player in this one frame, not step by
    // step as it does when driving.
    EXPECT_EQ(h.direction, 0);  // the player straight to the right
    EXPECT_EQ(h.hp, 10000);
    // Frame 1 aims and frames 2 to 16 wait; the hull starts in frame 17, and only there do its hit
    // points drop from 10000 to 16.
    run_frames(15);
    EXPECT_EQ(h.handler_active, kHandlerAnimStep);
    run_frame();
    EXPECT_EQ(h.handler_active, missiles_tanks_id(kMtTankHullStep));
    EXPECT_EQ(h.hp, 16);
    EXPECT_EQ(tank_work(h).heading, 0);
}

TEST_F(Mira2Tanks, AHullTurnsOneDirectionStepEveryTenFramesAndItsHeadingTwoEvery16) {
    fill_ground();
    place_player(0, 200, 400);  // below: direction 8
    GameObject& h = driving_hull(200, 100);
    TankWork& w = tank_work(h);
    h.direction = 0;
    w.heading = 0;
    // Both timers run out in the first frame; from there the hull's turns come at 1, 11, 21 and
    // 31, the heading's at 1, 17 and 33.
    w.drive_timer = 1;
    w.heading_timer = 1;
    std::vector<std::pair<int, int>> changes;  // (frame, direction) and (frame, -heading - 1)
    for (int f = 1; f <= 40; ++f) {
        const int d = h.direction, hd = w.heading;
        run_frame();
        if (h.direction != d) changes.push_back({f, h.direction});
        // The minus 1 keeps a heading of 0 apart from a direction of 0. Headings 2, 4 and 6 are
        // written as -3, -5 and -7.
        if (w.heading != hd) changes.push_back({f, -w.heading - 1});
    }
    // In frame 1 both change, and the direction comes first because it is compared first.
    const std::vector<std::pair<int, int>> expected = {{1, 1}, {1, -3}, {11, 2}, {17, -5}, {21, 3}, {31, 4}, {33, -7}};
    EXPECT_EQ(changes, expected);
    EXPECT_EQ(h.vx, 181);  // direction 4 at a pixel a frame: 256 cos(45)
    EXPECT_EQ(h.vy, 181);
}

struct FireCase {
    // The target's offset from the hull, and whether the tank should fire at it.
    int dx, dy;
    bool fires;
};

TEST_F(Mira2Tanks, ATankHoldsFireAtATargetWithin47PixelsOnEitherAxis) {
    // Being near on one axis is enough to hold fire, however far the target is on the other: (47,
    // 150) holds and (48, 48) fires.
    const FireCase cases[] = {{47, 150, false}, {-47, 150, false}, {150, 47, false}, {150, -47, false},
                              {48, 48, true},   {-48, -60, true},  {150, 150, true}, {0, 150, false}};
    for (const FireCase& c : cases) {
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        game_state.tanks = TankWords{};
        // The missiles need ground under them; over an empty map they would burst and drop out of
        // the count.
        fill_ground();
        place_player(0, 200 + c.dx, 120 + c.dy);
        GameObject& h = driving_hull(200, 120);
        tank_work(h).fire_timer = 1;
        run_frames(200);  // sixteen checks
        // The first pair leaves in frame 1 and the second in frame 121. A third would be due in
        // frame 241, after the 200 frames run here.
        EXPECT_EQ(missile_count, c.fires ? 4 : 0) << c.dx << "," << c.dy;  // a pair, then 120 frames
    }
}

TEST_F(Mira2Tanks, WithThreeMissilesAliveNoTankFiresAndTheCheckReloadsWith12) {
    fill_ground();
    place_player(0, 400, 300);
    GameObject& h = driving_hull(200, 120);
    TankWork& w = tank_work(h);
    w.fire_timer = 1;
    // No missile exists; the tank goes by this count, not by a search of the pool.
    missile_count = 3;
    std::vector<int> timers;
    for (int f = 0; f < 25; ++f) {
        run_frame();
        timers.push_back(w.fire_timer);
    }
    // The check runs in the first frame and reloads 12. Eleven frames later the timer is at 1, and
    // the frame after that checks again.
    EXPECT_EQ(timers[0], 12);
    EXPECT_EQ(timers[11], 1);
    EXPECT_EQ(timers[12], 12);
    EXPECT_EQ(timers[24], 12);
    EXPECT_EQ(missile_count, 3);
    EXPECT_EQ(count_param(pool_a(), kPoolASlots, kParamTankMissile), 0);
    // Two alive is under the limit, and the tank still fires a whole pair, so the count can go to
    // 4. The timer was left at 12, so the check falls in the last of the 12 frames.
    missile_count = 2;
    run_frames(12);
    EXPECT_EQ(missile_count, 4);
    EXPECT_EQ(w.fire_timer, 120);
}

TEST_F(Mira2Tanks, APairOfMissilesLeavesFromBothSidesOfTheHeading) {
    fill_ground();
    place_player(0, 400, 300);
    // The first missile leaves from the right-hand side as seen along the heading: below the hull
    // when it heads right (0), above when it heads left (16), to the left when it heads down (8).
    const std::pair<int, std::pair<int, int>> cases[] = {{0, {0, 14}}, {16, {0, -14}}, {8, {-14, 0}}};
    for (const auto& [heading, first] : cases) {
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        game_state.tanks = TankWords{};
        GameObject& h = driving_hull(200, 120);
        tank_work(h).heading = static_cast<uint8_t>(heading);
        tank_work(h).fire_timer = 1;
        request_rings_reset();
        run_frame();
        GameObject* m0 = find_param(pool_a(), kPoolASlots, kParamTankMissile, 0);
        GameObject* m1 = find_param(pool_a(), kPoolASlots, kParamTankMissile, 1);
        ASSERT_TRUE(m0 && m1) << heading;
        EXPECT_EQ(m0->direction, heading);
        // Placed, then moved by their first frame; the pair lies 28 pixels apart
        // across the heading, the first on the given side.
        EXPECT_EQ(pixels(m0->head.x) - pixels(m1->head.x), 2 * first.first) << heading;
        EXPECT_EQ(pixels(m0->head.y) - pixels(m1->head.y), 2 * first.second) << heading;
        EXPECT_EQ(sounds(), (std::vector<int>{42, 42}));
    }
}

TEST_F(Mira2Tanks, AProbeOffTheDrivableGroundTurnsTheHullBack) {
    place_player(0, 400, 120);
    GameObject& h = driving_hull(200, 120);  // the map empty: nothing to drive on
    h.direction = 5;
    tank_work(h).probe_timer = 1;
    run_frame();
    // 5 + 16 = 21, and clearing the lowest bit gives 20.
    EXPECT_EQ(h.direction, 20);  // (5 + 16) made even
    // After turning back the hull has 30 frames to get away before it probes again; over good
    // ground the next probe is only 3 frames off.
    EXPECT_EQ(tank_work(h).probe_timer, 30);
    fill_ground();
    tank_work(h).probe_timer = 1;
    run_frame();
    EXPECT_EQ(h.direction, 20);
    EXPECT_EQ(tank_work(h).probe_timer, 3);
    // 20 / 2 = 10 is the entry up and to the left, so both offsets are negative.
    EXPECT_EQ(h.probe_dx, -16);  // direction 20: the probe offset of 20 / 2
    EXPECT_EQ(h.probe_dy, -16);
}

TEST_F(Mira2Tanks, AHullLeavingTheBandFreesItsRecordAndTheCountAndItsPartsFollow) {
    // The last position kept and the first one left, at both ends of the band.
    for (const auto& [x, leaves] : {std::pair{463, false}, std::pair{464, true}, std::pair{-64, false},
                                    std::pair{-65, true}}) {
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        game_state.tanks = TankWords{};
        place_player(0, 200, 400);
        GameObject& h = driving_hull(200, 120);
        // Moved only after the start, so that the hull's own step is what meets the edge.
        h.head.x = fixed(x);
        run_frame();
        EXPECT_EQ(h.head.state == kObjFree, leaves) << x;
        EXPECT_EQ(game_state.tanks.tank_count, leaves ? 0 : 1) << x;
        EXPECT_EQ(game_state.objects.spawn_table[9][1], leaves ? 0 : 1) << x;
        // The parts leave after the hull, when their own handlers find it gone.
        run_frames(2);
        // The boardable tank's rear section gives its crew place back.
        EXPECT_EQ(game_state.tanks.crew_tank_count, leaves ? 0 : 1) << x;
        EXPECT_EQ(count_param(pool_a(), kPoolASlots, kParamTankRear), leaves ? 0 : 1) << x;
        EXPECT_EQ(count_param(pool_a(), kPoolASlots, kParamTankHatch), leaves ? 0 : 1) << x;
    }
}

TEST_F(Mira2Tanks, ABoardableWreckCannotBeShotKeepsASmallerBlockAndCanBeBoarded) {
    fill_ground();
    place_player(0, 400, 300);
    GameObject& h = driving_hull(200, 120);
    // The four slots are consecutive by the rule of the spawn, so the parts can be reached from
    // the hull: 1 the crew, 2 the rear section, 3 the hatch.
    GameObject& crew = (&h)[1];
    GameObject& hatch = (&h)[3];
    tank_work(h).heading = 4;
    PlayerShot shot{};
    shot.damage = 16;
    // Above the hull at y = 120; the crew's jump below depends on the side the shot came from.
    shot.y = fixed(100);
    obj_shot_hit(h, shot, 0);
    ASSERT_EQ(h.head.state, kObjDestroyed);
    run_frame();
    EXPECT_EQ(h.head.state, kObjActive);
    EXPECT_EQ(h.flags & 0x18, 0x18);
    EXPECT_EQ(h.block_w, 16);
    EXPECT_EQ(h.block_h, 16);
    EXPECT_EQ(h.attack, 0);
    EXPECT_EQ(h.direction, 4);
    EXPECT_EQ(h.vx, 0);
    EXPECT_EQ(h.handler_active, missiles_tanks_id(kMtTankWreckStep));
    EXPECT_EQ(tank_work(h).crew_mark, 68);
    EXPECT_EQ(tank_work(h).wrecked_mark, 83);
    // A wreck no longer counts as a tank and its record is free again, although its hull stays in
    // the pool. The crew place is kept until the wreck has scrolled out.
    EXPECT_EQ(game_state.tanks.tank_count, 0);
    EXPECT_EQ(game_state.objects.spawn_table[9][1], 0);
    EXPECT_EQ(count_param(pool_a(), kPoolASlots, kParamTankSmoke), 1);
    EXPECT_EQ(hatch.layer, 2);
    // The wreck needs a frame of its own step before the item mark that lets a player board it is
    // looked for.
    run_frame();
    EXPECT_EQ(h.is_item, 18);
    // The crew, hit from above, jumps off; the rear section hides.
    EXPECT_EQ(crew.layer, 2);
    EXPECT_EQ(crew.direction, 1);
    EXPECT_EQ(crew.flags & kObjFollowsMap, kObjFollowsMap);
    EXPECT_EQ((&h)[2].layer, 255);
    // It stays until it scrolls out at the left.
    h.head.x = fixed(-65);
    run_frame();
    EXPECT_EQ(h.head.state, kObjFree);
    // The hull's end does not return the crew place itself; that happens once the other parts have
    // followed.
    run_frames(2);
    EXPECT_EQ(game_state.tanks.crew_tank_count, 0);
}

TEST_F(Mira2Tanks, APlainHullVanishesAndLeavesTheCount) {
    fill_ground();
    game_state.flow.players_in_game = 1;
    // With one player the only crew place is taken, so the tank spawned here must be a plain one.
    game_state.tanks.crew_tank_count = 1;  // the one boardable tank elsewhere
    place_player(0, 400, 300);
    GameObject& h = spawn_tank_a(200, 120);
    ASSERT_EQ(tank_work(h).boardable, 0);
    // 17 frames bring the hull to its start and its 16 hit points, and one more has it driving.
    // Any earlier, the 16 damage would hardly dent the 10000.
    run_frames(18);
    PlayerShot shot{};
    shot.damage = 16;
    obj_shot_hit(h, shot, 0);
    run_frame();
    EXPECT_EQ(h.touch_w, 0);
    EXPECT_EQ(game_state.tanks.tank_count, 0);
    EXPECT_EQ(game_state.objects.spawn_table[9][1], 0);
    run_frames(13);
    EXPECT_EQ(h.head.state, kObjFree);
    // The plain tank never took a crew place and must not give one back, or the tank elsewhere
    // would lose its count.
    EXPECT_EQ(game_state.tanks.crew_tank_count, 1);
}

TEST_F(Mira2Tanks, AMissileMakesSixCorrectionsOf2ElevenFramesApartAfter24) {
    fill_ground();
    game_state.random = 0x4321;
    // So far off, and only 10 pixels lower, the target keeps its direction near 0 for the whole
    // flight. Launched at 16, the missile always turns the same way, downward.
    place_player(0, 1300, 110).invuln_timer = 255;  // far to the right: direction 0
    spawn_point(300, 100);
    GameObject* m = missile_launch(16);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(missile_count, 1);
    std::vector<int> frames;
    for (int f = 1; f <= 120; ++f) {
        const int d = m->direction;
        run_frame();
        if (m->direction != d) {
            frames.push_back(f);
            EXPECT_EQ(m->direction, d - 2) << f;
        }
    }
    // 25 + 11 * 5 = 80 is the sixth and last correction. Six steps of 2 take the direction from 16
    // to 4, short of the target's 0.
    EXPECT_EQ(frames, (std::vector<int>{25, 36, 47, 58, 69, 80}));
    EXPECT_EQ(tank_missile_work(*m).corrections, 0);
    EXPECT_EQ(m->head.state, kObjActive);  // no end of its own
}

TEST_F(Mira2Tanks, AMissileLinedUpWithItsTargetSpendsItsCorrectionsFlyingStraight) {
    fill_ground();
    place_player(0, 20, 100).invuln_timer = 255;  // straight to the left: direction 16
    spawn_point(300, 100);
    GameObject* m = missile_launch(16);
    ASSERT_NE(m, nullptr);
    // Past frame 80, when the sixth correction falls due. A correction is used up even if the
    // missile has nothing to turn.
    run_frames(90);
    EXPECT_EQ(tank_missile_work(*m).corrections, 0);
    EXPECT_EQ(m->direction, 16);
    EXPECT_EQ(pixels(m->head.y), 100);
}

TEST_F(Mira2Tanks, AMissileLeftOfMinus64UsesNoCorrectionAndRestartsItsFlightEveryFrame) {
    fill_ground();
    place_player(0, 100, 300);
    spawn_point(-65, 100);
    GameObject* m = missile_launch(16);
    ASSERT_NE(m, nullptr);
    // A correction would be due at once, so only the position can keep all six unused.
    tank_missile_work(*m).delay = 0;
    for (int f = 0; f < 60; ++f) {
        run_frame();
        ASSERT_EQ(tank_missile_work(*m).corrections, 6) << f;
        EXPECT_EQ(m->anim_timer, 4) << f;  // the flight's first frame, afresh
        // Direction 16 / 2 = 8 picks the flight script. The position is one frame record of 10
        // past its start, each time again, since the script begins anew every frame.
        EXPECT_EQ(m->script, tank_scripts.missile_flight[8] + 10) << f;
    }
}

TEST_F(Mira2Tanks, AMissileBurstsOverUndrivableGroundOrWhenShot) {
    place_player(0, 100, 300);
    spawn_point(200, 100);
    GameObject* m = missile_launch(0);
    ASSERT_NE(m, nullptr);
    run_frame();  // the map is empty
    EXPECT_EQ(m->head.state, kObjDestroyed);
    EXPECT_EQ(missile_count, 0);
    // The burst gets boxes of its own, 12 wide to the touch and 12 high for shots.
    EXPECT_EQ(m->touch_w, 12);
    EXPECT_EQ(m->shot_h, 12);
    fill_ground();
    m = missile_launch(0);
    ASSERT_NE(m, nullptr);
    run_frame();
    PlayerShot shot{};
    shot.damage = 5;
    obj_shot_hit(*m, shot, 0);
    run_frame();
    // The count drops as the burst begins, not when the slot is freed, so a tank may fire again
    // while the burst still plays.
    EXPECT_EQ(missile_count, 0);
    EXPECT_EQ(m->handler_other, kHandlerAnimStep);
    run_frames(3);
    EXPECT_EQ(missile_count, 0);  // never below 0
}

TEST_F(Mira2Tanks, TheTrailPuffsGoBackwardAtThreePixelsAFrameFromPoolBThenA) {
    fill_ground();
    place_player(0, 100, 300);
    spawn_point(200, 100);
    GameObject* m = missile_launch(4);
    ASSERT_NE(m, nullptr);
    run_frame();  // the flight's frame, then its trail call
    run_frames(4);
    GameObject* p = find_param(pool_b(game_state.objects), kPoolBSlots, kParamTankTrail);
    ASSERT_NE(p, nullptr);
    // Opposite to the flight: 4 + 16 = 20.
    EXPECT_EQ(p->direction, 20);
    EXPECT_EQ(p->vx, -543);  // 768 cos(45) backward
    EXPECT_EQ(p->vy, -543);
    // With pool B full, the puff asked for directly has to come from pool A, as the address check
    // at the end shows.
    for (int i = 0; i < kPoolBSlots; ++i) pool_b(game_state.objects)[i].head.state = kObjActive;
    GameObject* q = trail_spawn(*m);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->head.param, kParamTankTrail);
    EXPECT_TRUE(q >= pool_a() && q < pool_a() + kPoolASlots);
}

TEST_F(Mira2Tanks, TheExhaustRateCallsSetTheGrenadiersSmokeMask) {
    // The masks are one less than the rates: 4 - 1 = 3 and 8 - 1 = 7, with 0 for off.
    const std::pair<void (*)(GameObject&, ScriptPos), int> cases[] = {
        {exhaust_rate_off, 0}, {exhaust_rate_4, 3}, {exhaust_rate_8, 7}};
    for (const auto& [call, mask] : cases) {
        GameObject& o = pool_a()[0];
        o = GameObject{};
        o.head.state = kObjActive;
        // A value that is none of the three masks, so that the 0 of the first case is seen to be
        // written.
        grenadier_work(o).smoke_on = 0x55;
        call(o, tank_scripts.entry_a);  // a call record followed by a frame
        EXPECT_EQ(grenadier_work(o).smoke_on, mask);
        // The call must also carry the script on: it steps over its own record of 6, shows the
        // frame behind it, which is 10 long, and loads that frame's 16 into the timer.
        EXPECT_EQ(o.script, tank_scripts.entry_a + 6 + 10);
        EXPECT_EQ(o.anim_timer, 16);
    }
}

}  // namespace
