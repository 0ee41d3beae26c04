// The twin-gun bunker: three consecutive slots or nothing, the kinds'
// numbers, each gun's sector (direction 24 followed by gun 1, 25 not), bursts
// of at most three bullets and the retarget 50 frames after the third, the
// range of the target's distance class, the hits and the destruction script;
// the still decorations; range_class16 itself.
#include <gtest/gtest.h>

#include "games/mira2/framework/common/helpers.h"
#include "games/mira2/objects/bunker/bunker.h"
#include "games/mira2/objects/bunker/bunker_data.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/segments/world_ids.h"
#include "games/mira2/tests/world/world_fixture.h"

namespace {

using namespace mira2;
using mira2_test::g_world_log;
using mira2_test::WorldTest;

using Mira2Bunker = WorldTest;

GameObject* pool() { return game_state.objects.pool_a; }
int px(int32_t v) { return whole_pixels(v); }

// Player 1 in play at (x, y).
void player_at(int x, int y) {
    PlayerState& p = game_state.players[0];
    p.head.state = kPlayerNormal;
    p.head.x = x << 16;
    p.head.y = y << 16;
}

// The bunker placed at (x, y) with player 1 the guns' target.
void place_bunker(int x, int y) {
    game_state.world.spawn_x = static_cast<int16_t>(x);
    game_state.world.spawn_y = static_cast<int16_t>(y);
    bunker_spawn_1(nullptr);
}

std::vector<std::string> bullets() {
    std::vector<std::string> b;
    for (const std::string& s : g_world_log)
        if (s.rfind("bullet", 0) == 0) b.push_back(s);
    return b;
}

TEST_F(Mira2Bunker, TheBunkerTakesThreeConsecutiveSlotsOrNothing) {
    // Slots 0-1 free, 2 used, 3-4 free, 5 used, 6-8 free.
    for (int i : {2, 5}) pool()[i].head.state = kObjActive;
    for (int i = 9; i < kPoolASlots; ++i) pool()[i].head.state = kObjActive;
    player_at(100, 100);
    game_state.objects.spawn_tag = 12;
    place_bunker(300, 120);
    const GameObject& b = pool()[6];
    ASSERT_EQ(b.head.state, kObjActive);
    EXPECT_EQ(pool()[0].head.state, kObjFree);
    EXPECT_EQ(pool()[3].head.state, kObjFree);
    EXPECT_EQ(b.head.param, 270);
    EXPECT_EQ(pool()[7].head.param, 271);
    EXPECT_EQ(pool()[8].head.param, 272);
    EXPECT_EQ(b.hp, 80);
    EXPECT_EQ(b.score_kind, 8);
    EXPECT_EQ(b.layer, 3);
    EXPECT_EQ(b.flags, 0x07);
    EXPECT_EQ(b.class_b, 1);
    EXPECT_EQ(b.handler_active, world_id(kWorldBunkerStep));
    EXPECT_EQ(b.handler_other, world_id(kWorldBunkerHit));
    EXPECT_EQ(px(b.head.x), 300);
    EXPECT_EQ(px(b.head.y), 120);
    EXPECT_EQ(gun_owner(b), &b);
    for (int g = 7; g <= 8; ++g) {
        EXPECT_EQ(pool()[g].layer, 2);
        EXPECT_EQ(pool()[g].flags, 0x1E);
        EXPECT_EQ(pool()[g].direction, 16);
        EXPECT_EQ(pool()[g].work[kGunRetarget], 0);
        EXPECT_EQ(gun_owner(pool()[g]), &b);
        EXPECT_EQ(gun_target(pool()[g]), &game_state.players[0].head);
    }
    EXPECT_EQ(px(pool()[8].head.x), 292);  // gun 2 at (-8, +8)
    EXPECT_EQ(px(pool()[8].head.y), 128);
    EXPECT_EQ(game_state.objects.spawn_table[12][1], kSpawnAlive);
    // No three free in a row left: nothing placed.
    pool()[0].head.state = kObjActive;
    place_bunker(50, 50);
    for (int i : {1, 3, 4}) EXPECT_EQ(pool()[i].head.state, kObjFree);
}

TEST_F(Mira2Bunker, AGunFollowsOnlyTargetsInsideItsSector) {
    // Gun 1's sector is directions 16-24: straight above it (24) is followed,
    // one step further round (25) is not.
    struct Case {
        int dx, dy;  // the player from gun 1
        bool followed;
    };
    const Case cases[] = {{0, -100, true}, {20, -100, false}, {-100, 0, true}, {-100, 20, false}};
    for (const Case& c : cases) {
        std::memset(pool(), 0, sizeof(GameObject) * kPoolASlots);
        for (PlayerState& p : game_state.players) p = {};
        // Placed while only player 2 is in play: the guns' first target.
        game_state.players[1].head.state = kPlayerNormal;
        place_bunker(300, 120);
        GameObject& gun = pool()[1];
        ASSERT_EQ(gun_target(gun), &game_state.players[1].head);
        // Now only player 1, at the case's place from gun 1.
        game_state.players[1].head.state = kPlayerOut;
        player_at(px(gun.head.x) + c.dx, px(gun.head.y) + c.dy);
        gun.work[kGunRetarget] = 1;
        bunker_gun1_retarget(gun);
        EXPECT_EQ(gun.work[kGunRetarget], 60);
        EXPECT_EQ(gun.work[kGunShotsLeft], 3);
        EXPECT_EQ(gun_target(gun) == &game_state.players[0].head, c.followed)
            << c.dx << "," << c.dy << " direction " << direction_to(&gun.head, &game_state.players[0].head);
    }
}

TEST_F(Mira2Bunker, ABurstIsThreeBulletsThenTheNextChoiceComes50FramesLater) {
    player_at(100, 150);  // left of the bunker: inside gun 2's sector 10-18
    place_bunker(300, 150);
    GameObject& gun = pool()[2];
    gun.work[kGunRetarget] = 0;
    bunker_gun2_retarget(gun);
    ASSERT_EQ(gun.work[kGunShotsLeft], 3);
    const ScriptPos fire0 = script_pos(world_id(kWorldGun2Scripts), (10 + 6) * kGunScriptBytes);
    for (int shot = 0; shot < 4; ++shot) {
        gun.work[kGunRetarget] = 40;
        bunker_gun2_aim(gun, 0);
        if (shot < 3) {
            EXPECT_EQ(gun.script, fire0 + kScriptFrameBytes) << shot;  // the firing frame shown
        }
    }
    EXPECT_EQ(bullets().size(), 3u);
    EXPECT_EQ(gun.work[kGunShotsLeft], 0);
    EXPECT_EQ(gun.work[kGunRetarget], 40);  // set to 50 at the third, then the test's 40 again
    gun.work[kGunShotsLeft] = 1;
    bunker_gun2_aim(gun, 0);
    EXPECT_EQ(gun.work[kGunRetarget], 50);
}

TEST_F(Mira2Bunker, TheRangeGrowsWithTheTargetsDistance) {
    struct Case {
        int dx;  // the player left of gun 2
        int range;
    };
    // Classes by distance: |dx| / 48 here (dy 0), 7 from 384 on.
    const Case cases[] = {{20, 55}, {60, 61}, {150, 74}, {200, 80}, {383, 100}, {500, 100}};
    for (const Case& c : cases) {
        std::memset(pool(), 0, sizeof(GameObject) * kPoolASlots);
        g_world_log.clear();
        player_at(0, 0);
        place_bunker(380, 150);
        GameObject& gun = pool()[2];
        player_at(px(gun.head.x) - c.dx, px(gun.head.y));
        gun_target_set(gun, &game_state.players[0].head);
        gun.work[kGunShotsLeft] = 3;
        bunker_gun2_aim(gun, 0);
        ASSERT_EQ(bullets().size(), 1u) << c.dx;
        // Direction 16 (left), the range, the muzzle 12 pixels out in front.
        EXPECT_EQ(bullets()[0], "bullet 16 range " + std::to_string(c.range) + " at " +
                                    std::to_string(px(gun.head.x) - 12) + "," + std::to_string(px(gun.head.y)))
            << c.dx;
    }
}

TEST_F(Mira2Bunker, AGunTurnsTwoStepsAtATimeAndHoldsFireOutsideTheScreenOrWhenNothingFired) {
    player_at(100, 150);
    place_bunker(300, 150);
    GameObject& gun = pool()[2];
    // Aimed at direction 12 from 16: two steps, no shot meanwhile.
    player_at(px(gun.head.x) - 100, px(gun.head.y) + 41);
    gun_target_set(gun, &game_state.players[0].head);
    gun.work[kGunShotsLeft] = 3;
    const int d = direction_to(&gun.head, &game_state.players[0].head);
    ASSERT_EQ(d, 14);
    bunker_gun2_aim(gun, 0);
    EXPECT_EQ(gun.direction, 14);
    EXPECT_EQ(gun.work[kGunAim], 14);
    EXPECT_TRUE(bullets().empty());
    // The pool had no room for the bullet: the idle script, the shot spent.
    mira2_test::g_bullet_fired = 0;
    bunker_gun2_aim(gun, 0);
    EXPECT_EQ(bullets().size(), 1u);
    EXPECT_EQ(gun.script, script_pos(world_id(kWorldGun2Scripts), 4 * kGunScriptBytes) + kScriptFrameBytes);
    // Off the screen's width: no shot.
    gun.head.x = 384 << 16;
    bunker_gun2_aim(gun, 0);
    EXPECT_EQ(bullets().size(), 1u);
}

TEST_F(Mira2Bunker, HitsCostASoundAndDestructionBurstsTheBunkerAway) {
    player_at(100, 150);
    place_bunker(200, 100);
    GameObject& b = pool()[0];
    b.head.state = kObjHit;
    obj_run(b);
    EXPECT_EQ(b.head.state, kObjActive);
    EXPECT_EQ(game_state.sound_pads.sound_ring[0], 47);
    b.head.state = kObjDestroyed;
    std::vector<std::string> bursts;
    for (int frame = 0; frame < 60 && b.head.state != kObjFree; ++frame) {
        obj_run(b);
        for (int i = 0; i < kPoolBSlots; ++i) {
            GameObject& e = pool_b(game_state.objects)[i];
            if (e.head.state != kObjFree && e.head.param == kBurstParam) {
                bursts.push_back(std::to_string(frame) + ":" + std::to_string(px(e.head.x)) + "," +
                                 std::to_string(px(e.head.y)));
                e.head.state = kObjFree;
            }
        }
        if (frame == 0) {
            EXPECT_EQ(b.touch_w, 0);
            EXPECT_EQ(b.handler_active, kHandlerAnimStep);
            EXPECT_EQ(b.handler_other, kHandlerAnimStep);
        }
    }
    EXPECT_EQ(bursts, (std::vector<std::string>{"0:232,100", "6:160,92", "12:192,76", "18:192,124", "24:192,76",
                                               "30:160,92", "36:232,100"}));
    EXPECT_EQ(b.head.state, kObjFree);
}

TEST_F(Mira2Bunker, TheGunsBurnWithTheBunkerAndEndWithItsSlot) {
    player_at(100, 150);
    place_bunker(200, 100);
    GameObject &b = pool()[0], &g1 = pool()[1], &g2 = pool()[2];
    // Standing: a gun flashes with its bunker and keeps its place on it.
    b.flash_timer = 5;
    b.head.x = 210 << 16;
    obj_run(g2);
    EXPECT_EQ(g2.flash_timer, 5);
    EXPECT_EQ(px(g2.head.x), 202);
    EXPECT_EQ(px(g2.head.y), 108);
    b.head.state = kObjDestroyed;
    obj_run(g1);
    EXPECT_EQ(g1.flags & kObjFollowsMap, kObjFollowsMap);
    EXPECT_EQ(g1.handler_active, kHandlerAnimStep);
    EXPECT_EQ(g1.layer, 4);  // the burnt script's raise call
    EXPECT_EQ(g1.head.state, kObjActive);
    b.head.state = kObjFree;
    obj_run(g2);
    EXPECT_EQ(g2.head.state, kObjFree);
    // Scrolled far left, the bunker ends through its end script.
    place_bunker(-65, 100);
    ASSERT_EQ(pool()[2].head.param, 270);
    obj_run(pool()[2]);
    EXPECT_EQ(pool()[2].head.state, kObjFree);
}

TEST_F(Mira2Bunker, DecorationsStandAtTheSpawnPoint) {
    game_state.world.spawn_x = 40;
    game_state.world.spawn_y = -8;
    decoration_spawn_2(nullptr);
    const GameObject& d = pool()[0];
    EXPECT_EQ(d.head.param, 280);
    EXPECT_EQ(d.layer, 0);
    EXPECT_EQ(d.flags, 0x1D);
    EXPECT_EQ(d.script, script_pos(world_id(kWorldDecorationScripts), kDecorationScript[1]));
    EXPECT_EQ(px(d.head.x), 40);
    EXPECT_EQ(px(d.head.y), -8);
}

TEST_F(Mira2Bunker, RangeClassesComeFromTheTableByTheDistanceIn16PixelSteps) {
    uint8_t table[24 * 16];
    for (int i = 0; i < 24 * 16; ++i) table[i] = static_cast<uint8_t>(i % 7);
    ObjectHead a{}, b{};
    a.x = 100 << 16;
    a.y = 100 << 16;
    struct Case {
        int dx, dy, cls;
    };
    const Case cases[] = {
        {0, 0, 0},           {15, 15, 0},        {16, 0, 16 % 7},     {-16, 0, 16 % 7},  {0, 17, 1},
        {-40, -70, (32 + 4) % 7}, {383, 255, (368 + 15) % 7}, {384, 0, 7}, {0, 256, 7}, {0, -256, 7},
    };
    for (const Case& c : cases) {
        b.x = (100 + c.dx) << 16;
        b.y = (100 + c.dy) << 16;
        EXPECT_EQ(range_class16(a, b, table), c.cls) << c.dx << "," << c.dy;
    }
    EXPECT_EQ(bunker_class_ranges[0], 55);
    EXPECT_EQ(bunker_class_ranges[7], 100);
}

}  // namespace
