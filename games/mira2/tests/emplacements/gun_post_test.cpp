// The gun post: its base in pool A and turret in pool C or nothing (a full
// pool C leaves the record free to spawn again), the base's one-hit
// destruction (the turret gone at once, the soldier climbing out), the
// turret's aim (within one direction it fires at the exact aim), bursts of
// four, and no fire near the screen edges, the burst keeping its shots.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/common/helpers.h"
#include "games/mira2/objects/bullets/bullets.h"
#include "games/mira2/objects/emplacements/part_links.h"
#include "games/mira2/objects/gun_post/gun_post.h"
#include "games/mira2/objects/segments/emplacements_ids.h"
#include "games/mira2/objects/soldiers/soldiers.h"
#include "games/mira2/tests/emplacements/emplacements_fixture.h"

namespace {

using namespace mira2;
using namespace mira2_test;

using Mira2GunPost = EmplacementsTest;

// Row of spawn_table used for this record. Its entry [kTag][1] reads 0 while the record may spawn
// again and 1 once a gun post stands.
constexpr uint8_t kTag = 13;

GameObject* pool_c_slots() { return pool_c(game_state.objects); }

// The place and the tag go into the shared game state before the handler is looked up and called,
// because the spawner takes them from there. This spawner is handed a null record.
void spawn(int x, int y) {
    spawn_point(x, y);
    game_state.objects.spawn_tag = kTag;
    spawner_lookup(emplacements_id(kGpSpawn))(nullptr);
}

TEST_F(Mira2GunPost, TheSpawnerPlacesBaseAndTurretOrNothing) {
    // Any state but kObjFree makes a slot taken. Pool A stays empty, so a missing base can only
    // come from the lack of a turret slot.
    for (int i = 0; i < kPoolCSlots; ++i) pool_c_slots()[i].head.state = kObjDestroyed;
    spawn(200, 100);
    EXPECT_EQ(pool_a()[0].head.state, kObjFree) << "no turret slot: no base either";
    EXPECT_EQ(game_state.objects.spawn_table[kTag][1], 0) << "the record may spawn again";
    EXPECT_EQ(game_state.objects.enemy_count, 0);

    // With slot 4 the only free one, the turret has to land there, which lets the checks below
    // address it directly.
    pool_c_slots()[4].head.state = kObjFree;
    spawn(200, 100);
    const GameObject& base = pool_a()[0];
    const GameObject& turret = pool_c_slots()[4];
    ASSERT_EQ(base.head.state, kObjActive);
    ASSERT_EQ(turret.head.state, kObjActive);
    EXPECT_EQ(base.head.param, 390);
    EXPECT_EQ(turret.head.param, 391);
    EXPECT_EQ(pixels(base.head.x), 200);
    // The turret stands 16 pixels left of the base at the same height: 200 - 16 = 184.
    EXPECT_EQ(pixels(turret.head.x), 184);
    EXPECT_EQ(pixels(turret.head.y), 100);
    EXPECT_EQ(gun_post_turret(base), &turret);
    EXPECT_EQ(game_state.objects.spawn_table[kTag][1], 1);
    EXPECT_EQ(game_state.objects.enemy_count, 1);
    EXPECT_EQ(base.flags, 0x81);
    EXPECT_EQ(base.hp, 1);
    EXPECT_EQ(base.attack, 6);
    EXPECT_EQ(base.touch_dx, -16);
    EXPECT_EQ(turret.flags, 0x1D);
    EXPECT_EQ(turret.layer, 5);
}

TEST_F(Mira2GunPost, DestroyingTheBaseRemovesTheTurretAtOnceAndItsSoldierClimbsOut) {
    place_player(0, 60, 100);
    game_state.flow.players_in_game = 1;
    spawn(200, 100);
    GameObject& base = pool_a()[0];
    GameObject* turret = gun_post_turret(base);
    run_frame();
    // States are written by hand instead of firing shots. The base has 1 hp, so this keeps a plain
    // hit apart from a destruction.
    base.head.state = kObjHit;
    run_frame();
    EXPECT_EQ(base.head.state, kObjActive) << "a hit that does not destroy";
    base.head.state = kObjDestroyed;
    run_frame();
    // The turret's slot is freed (the soldier's marker may take it at once).
    EXPECT_TRUE(turret->head.state == kObjFree || turret->head.param != kParamGunPostTurret);
    // The old pointer covers one slot only, so the whole pool is searched for a turret. Slots in
    // use by other objects are allowed, and param tells them apart.
    for (int i = 0; i < kPoolCSlots; ++i)
        if (pool_c_slots()[i].head.state != kObjFree) { EXPECT_NE(pool_c_slots()[i].head.param, kParamGunPostTurret); }
    // The soldier takes over the base's own slot, so the same reference now reads the soldier, and
    // enemy_count stays at 1 through the change.
    EXPECT_EQ(base.head.param, kParamSoldierReleased);
    EXPECT_NE(base.head.state, kObjFree);
    EXPECT_EQ(game_state.objects.enemy_count, 1) << "the soldier in the base's place";
}

// The turret at (x, y) facing 16 with player 1 at (px, py).
GameObject& turret_with_player(int x, int y, int px, int py) {
    place_player(0, px, py);
    game_state.flow.players_in_game = 1;
    // Adding 16 to the base's x puts the turret at exactly x. Reading slot 0 afterwards relies on
    // pool A being empty before the call.
    spawn(x + 16, y);
    return *gun_post_turret(pool_a()[0]);
}

std::vector<const GameObject*> rifle_bullets() {
    std::vector<const GameObject*> out;
    for (int i = 0; i < kPoolBSlots; ++i)
        if (pool_b(game_state.objects)[i].head.state != kObjFree &&
            pool_b(game_state.objects)[i].head.param == kParamRifleBullet)
            out.push_back(&pool_b(game_state.objects)[i]);
    return out;
}

TEST_F(Mira2GunPost, WithinOneDirectionTheTurretFiresAtTheExactAim) {
    // Player positions giving directions 17, 16, 15 and 14 from (200, 120).
    struct Case {
        int px, py;
    };
    for (const Case& c : {Case{100, 110}, Case{100, 120}, Case{100, 130}, Case{100, 160}}) {
        // Wiping the objects sends the next base to slot 0 again and drops the bullets of the case
        // before. It also zeroes the bullet limits, so they have to be set after it.
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        auto& a = game_state.objects;
        a.bullet_limit_a = a.bullet_limit_b = 20;
        GameObject& turret = turret_with_player(200, 120, c.px, c.py);
        const int aim = direction_to(&turret.head, &game_state.players[0].head);
        SCOPED_TRACE(aim);
        run_frames(7);  // the first call
        // Directions wrap at 32, so one step either way gives 1 or 31. Aims 17, 16 and 15 give 1,
        // 0 and 31 and fire; aim 14 gives 30, whose bit 0x10 is set, so the turret turns from 16
        // down to 14.
        const int diff = (aim - 16) & 31;
        const bool within_one = diff <= 1 || diff == 31;
        if (within_one) {
            ASSERT_EQ(rifle_bullets().size(), 1u);
            EXPECT_EQ(rifle_bullets()[0]->direction, aim) << "the exact aim, not the turret's";
            EXPECT_EQ(turret.direction, 16);
        } else {
            EXPECT_TRUE(rifle_bullets().empty());
            EXPECT_EQ(turret.direction, diff & 0x10 ? 14 : 18) << "two toward the aim";
        }
    }
}

TEST_F(Mira2GunPost, ABurstIsFourShotsThenSixCallsPass) {
    auto& a = game_state.objects;
    a.bullet_limit_a = a.bullet_limit_b = 20;
    GameObject& turret = turret_with_player(200, 120, 100, 120);
    std::vector<int> shots;
    uint8_t before = turret_aim_area(turret).shots_left;
    for (int f = 1; f <= 70; ++f) {
        run_frame();
        const uint8_t now = turret_aim_area(turret).shots_left;
        // A shot shows as a drop of the counter. The refill to 4 is also a change, and the test
        // for less than 4 leaves it out.
        if (now != before && now < 4) shots.push_back(f);
        before = now;
    }
    // Calls come six frames apart, so a burst falls on frames 7, 13, 19 and 25. Six calls of six
    // frames later, 25 + 36 = 61, the next burst begins.
    EXPECT_EQ(shots, (std::vector<int>{7, 13, 19, 25, 61, 67}));
}

TEST_F(Mira2GunPost, NearTheEdgesTheTurretTurnsButKeepsItsShots) {
    struct Case {
        int x, y;
        bool fires;
    };
    // Each pair straddles one limit: the turret fires from 17 to 367 across and from 17 to 239
    // down, and holds its fire one pixel beyond.
    const Case cases[] = {{16, 120, false}, {17, 120, true}, {368, 120, false}, {367, 120, true},
                          {200, 16, false}, {200, 17, true}, {200, 240, false}, {200, 239, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        auto& a = game_state.objects;
        a.bullet_limit_a = a.bullet_limit_b = 20;
        // The player stands 100 pixels left at the same height, so the aim is already the turret's
        // own direction 16 and only the edge rule can stop the shot.
        GameObject& turret = turret_with_player(c.x, c.y, c.x - 100, c.y);
        // Added after the spawn, since the spawner writes the flags of both objects itself.
        turret.flags |= kObjKeptOffscreen;
        pool_a()[0].flags |= kObjKeptOffscreen;
        run_frames(7);
        EXPECT_EQ(!rifle_bullets().empty(), c.fires);
        // One shot takes the count from 4 to 3. A shot held back near an edge leaves it at 4, so
        // the burst is not used up.
        EXPECT_EQ(turret_aim_area(turret).shots_left, c.fires ? 3 : 4);
    }
}

}  // namespace
