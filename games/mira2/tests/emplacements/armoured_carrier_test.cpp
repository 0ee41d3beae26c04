// The armoured carrier: four consecutive slots or nothing (the record left
// to spawn again), its three routes, the turret's bursts (4 bullets 6 frames
// apart, 42 frames between bursts) and fire band, shots passing through the
// body and hull, the turret's destruction (the crew thrown out, the debris,
// the boardable wreck with a marker per player), the wreck's end past the
// left edge, and the hull's hits.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/objects/armoured_carrier/armoured_carrier.h"
#include "games/mira2/objects/emplacements/part_links.h"
#include "games/mira2/objects/engine/speed_tables.h"
#include "games/mira2/objects/segments/emplacements_ids.h"
#include "games/mira2/objects/soldiers/soldiers.h"
#include "games/mira2/objects/vehicles/rideable.h"
#include "games/mira2/objects/world/stage_lists.h"
#include "games/mira2/tests/emplacements/emplacements_fixture.h"

namespace {

using namespace mira2;
using namespace mira2_test;

using Mira2ArmouredCarrier = EmplacementsTest;

constexpr uint8_t kTag = 11;
constexpr int kBulletSound = 59;
// The three spawners differ in the route driven, so the slot test runs the same checks on each.
constexpr uint32_t kRoutes[3] = {kAcSpawn1, kAcSpawn2, kAcSpawn3};

// No record is handed over: these spawners are given the spawn point and the tag, and both must be
// set before the call.
void spawn(uint32_t spawner, int x, int y) {
    spawn_point(x, y);
    game_state.objects.spawn_tag = kTag;
    spawner_lookup(emplacements_id(spawner))(nullptr);
}

// The limits are part of game_state.objects, so a test that clears that block sets them back to 0
// and has to call this again afterwards.
void open_bullets() {
    auto& a = game_state.objects;
    a.bullet_limit_a = a.bullet_limit_b = a.enemy_limit = 20;
}

TEST_F(Mira2ArmouredCarrier, TheSpawnerNeedsFourConsecutiveSlots) {
    for (uint32_t route : kRoutes) {
        SCOPED_TRACE(route);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        // Slots 5 to 7 are free, one fewer than the carrier needs. All three must stay free, and
        // neither the arrival sound nor the table entry may be set, so that nothing half-made is
        // left.
        pool_a_full_but(5, 3);
        request_rings_reset();
        spawn(route, 200, 100);
        for (int i = 5; i < 8; ++i) EXPECT_EQ(pool_a()[i].head.state, kObjFree);
        EXPECT_EQ(game_state.objects.spawn_table[kTag][1], 0) << "the record may spawn again";
        EXPECT_TRUE(sounds().empty());

        pool_a_full_but(12, 4);
        spawn(route, 200, 100);
        GameObject* g = &pool_a()[12];
        for (int i = 0; i < 4; ++i) {
            // The four slots take params 550 to 553 in a fixed order: body, hull, crew, turret.
            // Other tests rely on it when they use g[0] to g[3].
            EXPECT_EQ(g[i].head.param, 550 + i);
            EXPECT_EQ(g[i].head.state, kObjActive);
            EXPECT_EQ(pixels(g[i].head.x), 200);
            EXPECT_EQ(pixels(g[i].head.y), 100);
            EXPECT_EQ(g[i].direction, 0);
            // Every part names the body as its owner, the body itself included, and the turret in
            // the fourth slot as its gun.
            EXPECT_EQ(part_owner(g[i]), &g[0]);
            EXPECT_EQ(part_gun(g[i]), &g[3]);
        }
        EXPECT_EQ(rideable_work(g[0]).seats_taken, 0);
        EXPECT_EQ(sounds(), std::vector<int>{kSoundCarrierArrives});
        EXPECT_TRUE(game_state.objects.spawn_table[kTag][1] & kSpawnFinished);
    }
}

TEST_F(Mira2ArmouredCarrier, OnlyTheTurretTakesShots) {
    EXPECT_TRUE(carrier_body_kinds[0].flags & kObjNoShotTest);
    EXPECT_TRUE(carrier_hull_kind.flags & kObjNoShotTest);
    EXPECT_FALSE(carrier_turret_kind.flags & kObjNoShotTest);
    EXPECT_EQ(carrier_turret_kind.hp, 3);
    EXPECT_EQ(carrier_turret_kind.shot_w, 28);
    EXPECT_EQ(carrier_turret_kind.touch_w, 28);
    EXPECT_EQ(carrier_turret_kind.flags, 0x06);
    EXPECT_EQ(carrier_hull_kind.hp, 40);
    EXPECT_EQ(carrier_hull_kind.attack, 10);
    EXPECT_EQ(carrier_hull_kind.score_kind, 8);
    EXPECT_EQ(carrier_turret_kind.score_kind, 7);
}

TEST_F(Mira2ArmouredCarrier, TheRoutesDriveThenStopForGood) {
    struct Step {
        int after_frames;
        int direction;
        bool moving;
    };
    struct Route {
        uint32_t spawner;
        std::vector<Step> steps;
    };
    const Route routes[] = {
        {kAcSpawn1, {{1, 8, true}, {64, 8, true}, {65, 8, false}, {300, 8, false}}},
        {kAcSpawn2, {{1, 4, true}, {2, 4, false}, {300, 4, false}}},
        {kAcSpawn3,
         {{60, 20, true}, {61, 19, true}, {81, 18, true}, {101, 17, true}, {121, 16, true}, {140, 16, true},
          {141, 16, false}, {400, 16, false}}},
    };
    for (const Route& r : routes) {
        SCOPED_TRACE(r.spawner);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        spawn(r.spawner, 400, 160);
        const GameObject& body = pool_a()[0];
        int frame = 0;
        for (const Step& s : r.steps) {
            // The step times count from the spawn, so only the difference is run. Route 3 runs 60
            // frames, then 1, then 20 to reach frame 81.
            run_frames(s.after_frames - frame);
            frame = s.after_frames;
            SCOPED_TRACE(frame);
            EXPECT_EQ(body.direction, s.direction);
            EXPECT_EQ(body.vx != 0 || body.vy != 0, s.moving);
            EXPECT_EQ(pool_a()[1].head.x, body.head.x) << "the hull rides on the body";
        }
    }
    // Route 1: 64 frames down at speed class 4.
    std::memset(&game_state.objects, 0, sizeof game_state.objects);
    spawn(kAcSpawn1, 150, 20);
    run_frames(100);
    // The table speed times 256 is added in each of the 64 driving frames. With 16 fraction bits
    // in a position, a table value v is v / 256 pixels a frame. The other 36 of the 100 frames
    // must add nothing.
    EXPECT_EQ(pool_a()[0].head.y, fixed(20) + 64 * 256 * speed_tables[4][8].vy);
}

// The carrier of route 2 (standing after one frame, direction 4), its
// turret moved to (x, y) with player 1 straight right of it.
GameObject& turret_at(int x, int y) {
    game_state.flow.players_in_game = 1;
    place_player(0, 400, 100);
    spawn(kAcSpawn2, 200, 100);
    // Route 2 stands still from its second frame, so nothing but the shift below moves the carrier
    // afterwards.
    run_frames(2);
    GameObject& body = pool_a()[0];
    GameObject& turret = pool_a()[3];
    // The body is moved, not the turret, because the turret takes its place from the body. Cutting
    // the turret's fraction off before the subtraction makes its whole-pixel position come out at
    // exactly x.
    body.head.x += fixed(x) - (turret.head.x & ~0xFFFF);
    body.head.y += fixed(y) - (turret.head.y & ~0xFFFF);
    // The turret follows the body only when it runs, so a frame must pass before its y can be used
    // to place the player level with it.
    run_frame();
    place_player(0, x + 100, pixels(turret.head.y));
    return turret;
}

TEST_F(Mira2ArmouredCarrier, TheTurretFiresBurstsOfFourWith42FramesBetween) {
    open_bullets();
    game_state.flow.players_in_game = 1;
    place_player(0, 320, 100);
    spawn(kAcSpawn2, 200, 100);
    // Lined up from the start (direction 0): a decision every 6 frames from
    // frame 7, 7 decisions from a burst's last shot to the next one's first.
    const std::vector<int> expected = {7, 13, 19, 25, 67, 73, 79, 85, 127, 133, 139, 145};
    // The last shots of the bursts fall at 25 and 85, and 25 + 42 = 67 and 85 + 42 = 127 begin the
    // next ones. A fourth burst would start at 145 + 42 = 187, beyond the 150 frames.
    EXPECT_EQ(frames_with_sound(150, kBulletSound), expected);
}

TEST_F(Mira2ArmouredCarrier, TheTurretNeverFiresOutsideTheScreenBox) {
    struct Case {
        int x, y;
        bool fires;
    };
    const Case cases[] = {
        {16, 128, false}, {17, 128, true}, {367, 128, true}, {368, 128, false},
        {192, 16, false}, {192, 17, true}, {192, 239, true}, {192, 240, false},
    };
    // The rows come in pairs on either side of each edge, so the turret fires from x 17 to 367 and
    // y 17 to 239, both ends included.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        // Has to follow the clearing above, which also zeroed the bullet limits.
        open_bullets();
        turret_at(c.x, c.y);
        EXPECT_EQ(!frames_with_sound(30, kBulletSound).empty(), c.fires);
    }
}

TEST_F(Mira2ArmouredCarrier, ADestroyedTurretThrowsTheCrewOutAndLeavesABoardableWreck) {
    game_state.flow.players_in_game = 2;
    place_player(0, 40, 200);
    spawn(kAcSpawn1, 200, 40);
    run_frames(80);  // standing, direction 8
    GameObject* g = pool_a();
    // The state is set by hand in place of shooting the turret down; the next frame carries out
    // the destruction.
    g[3].head.state = kObjDestroyed;
    request_rings_reset();
    run_frame();
    EXPECT_EQ(g[0].handler_active, emplacements_id(kAcWreckStep));
    EXPECT_EQ(g[1].handler_active, emplacements_id(kAcHullWreckStep));
    EXPECT_EQ(g[1].layer, 255);
    const std::vector<int> debris = slots_of(kParamCarrierDebris);
    EXPECT_EQ(debris.size(), 1u);
    bool debris_sound = false;
    for (int s : sounds()) debris_sound |= s == kSoundCarrierDebris;
    EXPECT_TRUE(debris_sound);
    // The crew's slot is a type-A soldier now, dying at once.
    EXPECT_EQ(g[2].head.param, kParamSoldierReleased);
    // The crew's slot is turned into the soldier, not freed, while the second soldier is found by
    // its param because its slot is not fixed.
    EXPECT_EQ(g[2].head.state, kObjDestroyed);
    EXPECT_EQ(g[2].killer, 1);
    ASSERT_EQ(slots_of(kParamSoldierPlaced).size(), 1u) << "a second soldier thrown below the crew";
    for (int i : slots_of(kParamSoldierPlaced)) {
        EXPECT_EQ(pool_a()[i].head.state, kObjDestroyed);
        EXPECT_EQ(pool_a()[i].killer, 1);
    }
    // In the frame of the destruction the wreck cannot be boarded yet. Two more frames pass before
    // the body and hull both become items.
    EXPECT_EQ(g[0].is_item, 0);
    run_frames(2);
    // Direction 8: boxes 26 x 18, 2 less each way once boardable.
    for (int i : {0, 1}) {
        EXPECT_EQ(g[i].is_item, kItemCarrierWreck);
        EXPECT_EQ(g[i].block_w, 24);
        EXPECT_EQ(g[i].block_h, 16);
    }
    const RideableWork& r = rideable_work(g[0]);
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(r.marker[i].get(), nullptr);
        EXPECT_EQ(r.marker[i].get()->head.param, kParamCarrierSeat1 + i);
    }
    // One more frame lets the markers choose their layer. They exist for all three seats whatever
    // the number of players, and 255 hides the one not needed.
    run_frame();
    EXPECT_EQ(r.marker[0].get()->layer, 1);
    EXPECT_EQ(r.marker[1].get()->layer, 1);
    EXPECT_EQ(r.marker[2].get()->layer, 255) << "a two-player game: the third seat hidden";
    run_frames(30);
    EXPECT_EQ(g[3].head.state, kObjDestroyed) << "the burnt turret follows the wreck";
}

TEST_F(Mira2ArmouredCarrier, AWreckPastTheLeftEdgeCannotBeBoardedAndGoesBelowMinus64) {
    struct Case {
        int x;
        bool body_stays, hull_stays;
        uint8_t is_item;
    };
    // Boarding ends at once left of 0, but the wreck itself stays down to and including -64. At
    // -65 both slots are freed, so is_item is not looked at.
    const Case cases[] = {{0, true, true, kItemCarrierWreck}, {-1, true, true, 0}, {-64, true, true, 0},
                          {-65, false, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        spawn(kAcSpawn2, 200, 100);
        run_frames(3);
        pool_a()[3].head.state = kObjDestroyed;
        run_frames(5);
        GameObject& body = pool_a()[0];
        GameObject& hull = pool_a()[1];
        ASSERT_EQ(body.is_item, kItemCarrierWreck);
        // Body and hull are put at the same x, so that both are judged against the edge in the
        // same frame.
        body.head.x = hull.head.x = fixed(c.x);
        run_frame();
        EXPECT_EQ(body.head.state != kObjFree, c.body_stays);
        EXPECT_EQ(hull.head.state != kObjFree, c.hull_stays);
        if (c.body_stays) {
            EXPECT_EQ(body.is_item, c.is_item);
            EXPECT_EQ(hull.is_item, c.is_item);
        }
    }
}

TEST_F(Mira2ArmouredCarrier, TheHullsHitsSoundOrEndTheCarrier) {
    spawn(kAcSpawn2, 200, 100);
    run_frames(3);
    GameObject* g = pool_a();
    request_rings_reset();
    g[1].head.state = kObjHit;
    run_frame();
    EXPECT_EQ(g[1].head.state, kObjActive);
    bool hit_sound = false;
    for (int s : sounds()) hit_sound |= s == kSoundCarrierHit;
    EXPECT_TRUE(hit_sound);
    // Losing the hull ends everything in one frame, all four slots freed. Losing the turret
    // instead leaves a wreck behind.
    g[1].head.state = kObjDestroyed;
    run_frame();
    EXPECT_EQ(g[0].head.state, kObjFree);
    EXPECT_EQ(g[1].head.state, kObjFree);
    EXPECT_EQ(g[2].head.state, kObjFree) << "the crew ends with the body";
    EXPECT_EQ(g[3].head.state, kObjFree) << "and the turret";
}

}  // namespace
