// Ambush soldiers: making with the companion and its refusals, the trigger
// distance, the target choice, the burst sizes, hidden from normal shots,
// the jump's aim and fire, the bullet's life, the turn into a soldier, the
// hits and the companion.
#include <gtest/gtest.h>

#include "games/mira2/objects/ambush/ambush.h"
#include "games/mira2/objects/ambush/ambush_scripts.h"
#include "games/mira2/objects/bullets/family_work.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/motion/object_motion.h"
#include "games/mira2/objects/soldiers/soldiers.h"
#include "games/mira2/tests/troops/troops_fixture.h"

namespace {

using namespace mira2;
using namespace mira2_test;

using Mira2Ambush = TroopsTest;

// Spawns through the game's own spawner, then takes the first slot of pool A with the ambusher's
// param, so the pool should hold no other ambusher beforehand. The result refers to the slot
// itself: clearing game_state.objects blanks it, and a looping test has to call this again for its
// next case.
GameObject& ambusher(TroopSpawner s, int x, int y) {
    troop_spawn(s, x, y);
    GameObject* a = find_param(game_state.objects.pool_a, kPoolASlots, kParamAmbusher);
    EXPECT_NE(a, nullptr);
    return *a;
}

// Record number 33 is passed to the spawner so that the pairing with the spawn table can be
// checked: entry 33 is marked alive, and the companion keeps tag 0, so the record is tied to the
// soldier alone.
TEST_F(Mira2Ambush, EachTypeIsMadeWithItsTriggerScoreAndCompanionLinkedBothWays) {
    struct Case {
        TroopSpawner s;
        uint8_t trigger, score, letter;
    };
    const Case cases[] = {{kTroopSpawnAmbusherA, 64, 1, 'A'}, {kTroopSpawnAmbusherB, 96, 2, 'B'},
                          {kTroopSpawnAmbusherC, 128, 3, 'C'}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letter);
        // Empty pools put the new pair in slot 0 of pools A and C, which the fixed slot lookups
        // below rely on.
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        troop_spawn(c.s, 300, 100, 33);
        GameObject& a = pool_a_slot(0);
        GameObject& comp = pool_c_slot(0);
        ASSERT_EQ(a.head.param, 991);
        ASSERT_EQ(comp.head.param, 990);
        const AmbusherWork& w = ambusher_work(a);
        EXPECT_EQ(w.trigger, c.trigger);
        EXPECT_EQ(w.type_letter, c.letter);
        EXPECT_EQ(a.score_kind, c.score);
        EXPECT_EQ(a.direction, 16);
        EXPECT_EQ(w.jumped, 0);
        EXPECT_EQ(w.companion.get(), &comp);
        EXPECT_EQ(family_work<AmbushCompanionWork>(comp).ambusher.get(), &a);
        EXPECT_EQ(comp.layer, 255);
        EXPECT_EQ(a.attack, 4);
        EXPECT_EQ(a.hp, 1);
        EXPECT_EQ(a.touch_dx, -8);
        EXPECT_EQ(a.shot_w, 8);
        EXPECT_EQ(a.flags, 0x09);
        EXPECT_TRUE(game_state.objects.spawn_table[33][1] & kSpawnAlive);
        EXPECT_EQ(comp.spawn_tag, 0);
    }
}

// The pair is made whole or not at all. Pool C is full in the first round and pool A in the
// second; either way neither half may be left behind, and entry 33 must stay 0, since a mark there
// would keep the record from being used again.
TEST_F(Mira2Ambush, WithoutBothSlotsNothingIsMadeAndTheRecordMaySpawnAgain) {
    for (int full = 0; full < 2; ++full) {
        SCOPED_TRACE(full);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        if (full == 0)
            fill_pool(pool_c(game_state.objects), kPoolCSlots);
        else
            fill_pool(game_state.objects.pool_a, kPoolASlots);
        troop_spawn(kTroopSpawnAmbusherA, 300, 100, 33);
        EXPECT_EQ(count_param(game_state.objects.pool_a, kPoolASlots, kParamAmbusher), 0);
        EXPECT_EQ(count_param(pool_c(game_state.objects), kPoolCSlots, kParamAmbushCompanion), 0);
        EXPECT_EQ(game_state.objects.spawn_table[33][1], 0);
    }
}

// With the soldier at x 300, a player at 235 is 65 away and leaves it hidden, while 236 is exactly
// 64 away and sets it off. A player to its right, at 350, sets it off too.
TEST_F(Mira2Ambush, ATypeAStaysHiddenWhileTheForemostPlayerIsMoreThan64ToItsLeft) {
    struct Case {
        int p1, p2;
        uint8_t p2_state;
        bool jumps;
    };
    // In the two-player cases the one at 240 counts, being 60 away, although the other is at 100.
    // A hurt player at 290 is passed over, which leaves the one at 100, too far off.
    const Case cases[] = {{235, 0, 0, false},         {236, 0, 0, true},   {350, 0, 0, true},
                          {100, 240, kPlayerNormal, true}, {100, 290, kPlayerHurt, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p1 * 1000 + c.p2);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        // The players are cleared along with the objects, so that a second player from an earlier
        // case can't be taken as the foremost.
        std::memset(game_state.players, 0, sizeof game_state.players);
        place_player(0, c.p1, 100);
        if (c.p2) place_player(1, c.p2, 100).head.state = c.p2_state;
        GameObject& a = ambusher(kTroopSpawnAmbusherA, 300, 100);
        run_frame();
        EXPECT_EQ(ambusher_work(a).jumped, c.jumps ? 136 : 0);
        EXPECT_EQ(a.flags, c.jumps ? 0x01 : 0x09);
        EXPECT_EQ(pool_c_slot(0).layer, c.jumps ? 5 : 255);
    }
}

// Values 0 to 7 pick the foremost player, 8 to 10 the healthiest, and 11 to 15 hand the choice to
// pick_target_player. Player index 2 has the most health but is hurt: that rules him out as
// foremost, yet he is still chosen as the healthiest.
TEST_F(Mira2Ambush, TheTargetIsTheForemostTheHealthiestOrAChosenPlayerByTheRandomNibble) {
    struct Case {
        int r;
        int expect;  // player index, -1: pick_target_player's
    };
    const Case cases[] = {{0, 1}, {7, 1}, {8, 2}, {10, 2}, {11, -1}, {15, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        std::memset(game_state.players, 0, sizeof game_state.players);
        place_player(0, 100, 100).health = 10;
        place_player(1, 200, 100).health = 20;
        place_player(2, 150, 100).health = 30;
        game_state.players[2].head.state = kPlayerHurt;  // not in state 128: x counts as 0
        // The deciding nibble is bits 8 to 11 of the random word: r = 8 gives 0x4800. The 0x40
        // sets a bit above the nibble, which must not affect the choice.
        game_state.random = static_cast<uint16_t>((0x40 | c.r) << 8);
        const ObjectHead* t = ambusher_choose_target();
        if (c.expect >= 0) {
            EXPECT_EQ(t, &game_state.players[c.expect].head);
        } else {
            // The word is set again so that this direct call starts from the same random state as
            // the choice above; otherwise the two could differ by chance.
            game_state.random = static_cast<uint16_t>((0x40 | c.r) << 8);
            EXPECT_EQ(t, pick_target_player());
        }
    }
    // Ties go to the lower player number.
    std::memset(game_state.players, 0, sizeof game_state.players);
    place_player(0, 200, 100).health = 20;
    place_player(1, 200, 100).health = 20;
    // 3 falls in the foremost range and 9 in the healthiest, so the tie is tried under both rules,
    // with x and health equal.
    for (int r : {3, 9}) {
        game_state.random = static_cast<uint16_t>(r << 8);
        EXPECT_EQ(ambusher_choose_target(), &game_state.players[0].head) << r;
    }
}

// Here the low nibble of the word's low byte decides: 0 to 7 give one shot, 8 to 13 two, 14 and 15
// three. For example, 0x010E gives three.
TEST_F(Mira2Ambush, ItsBurstIsOneTwoOrThreeShotsByTheRandomLowNibble) {
    struct Case {
        int low, shots;
    };
    const Case cases[] = {{0, 1}, {7, 1}, {8, 2}, {13, 2}, {14, 3}, {15, 3}};
    for (const Case& c : cases) {
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        place_player(0, 10, 100);
        GameObject& a = ambusher(kTroopSpawnAmbusherA, 300, 100);
        // Set after the spawn and right before a direct call of ambusher_wait, so that the draw
        // sees exactly this word whatever the spawn did with it.
        game_state.random = static_cast<uint16_t>(0x0100 | c.low);
        ambusher_wait(a);
        EXPECT_EQ(ambusher_work(a).shots_left, c.shots) << c.low;
        EXPECT_EQ(ambusher_work(a).retarget_delay, 80);
    }
}

TEST_F(Mira2Ambush, WhileHiddenNormalShotsPassButTheMegaCrashIsTested) {
    place_player(0, 10, 100);
    GameObject& a = ambusher(kTroopSpawnAmbusherA, 300, 100);
    EXPECT_TRUE(a.flags & kObjNoShotTest);
    EXPECT_FALSE(a.flags & kObjNoCrashTest);
    game_state.frame_counter = 0;
    game_state.objects.pass_countdown = 0;
    // The step must still answer with the shot tests although normal shots are switched off by
    // flag, because the mega crash has to be able to reach a hidden soldier.
    EXPECT_EQ(post_move_step(a), PostMove::kShotTests);
}

TEST_F(Mira2Ambush, TheAimTurnsTwoStepsWithin10To22AndFiresWhenOnTarget) {
    // Direction 12 with the target at 16 turns to 14, and 20 turns to 18. For a target straight
    // down (8) or up (24) the aim stays at its limits of 10 and 22, so it never lines up and no
    // shot leaves.
    struct Case {
        int direction, tx, ty;
        int turned;
        bool fires;
    };
    // From (300, 100): straight left is 16, straight down 8, up 24.
    const Case cases[] = {{16, 100, 100, 16, true}, {12, 100, 100, 14, false}, {10, 300, 300, 10, false},
                          {22, 300, 0, 22, false},  {20, 100, 100, 18, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction * 1000 + c.ty);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        // Clearing the objects set the bullet limit to 0 as well, so it is given again before the
        // soldier may fire.
        game_state.objects.bullet_limit_a = 20;
        place_player(0, c.tx, c.ty);
        GameObject& a = ambusher(kTroopSpawnAmbusherA, 300, 100);
        AmbusherWork& w = ambusher_work(a);
        w.target = &game_state.players[0].head;
        w.shots_left = 2;
        a.direction = static_cast<uint8_t>(c.direction);
        // Called by hand, one script frame into the first jump script, so that a single aiming
        // step is seen without a whole frame's other work.
        ambusher_aim_call(a, ambush_scripts.jump[0] + kScriptFrameBytes);
        EXPECT_EQ(a.direction, c.turned);
        GameObject* b = find_param(pool_b(game_state.objects), kPoolBSlots, kParamAmbushBullet);
        EXPECT_EQ(b != nullptr, c.fires);
        EXPECT_EQ(w.shots_left, c.fires ? 1 : 2);
        if (b) {
            // The one firing case faces 16, whose muzzle offset is entry 8 of the table.
            EXPECT_EQ(pixels(b->head.x), 300 + ambush_muzzle_offsets[8].x);
            EXPECT_EQ(pixels(b->head.y), 100 + ambush_muzzle_offsets[8].y);
            EXPECT_EQ(family_work<AmbushBulletWork>(*b).life, 20);
            EXPECT_EQ(b->attack, 4);
            EXPECT_EQ(b->flags, 0x39);
        }
    }
}

TEST_F(Mira2Ambush, ABulletEndsInItsBurstWhenItsLifeRunsDownToOne) {
    game_state.objects.bullet_limit_a = 20;
    // No soldier is spawned: a bare slot with a position and one shot left is all that
    // ambusher_fire needs here.
    GameObject& a = pool_a_slot(0);
    a.head.x = fixed(300);
    a.head.y = fixed(100);
    ambusher_work(a).shots_left = 1;
    ambusher_fire(a, 16);
    GameObject* b = find_param(pool_b(game_state.objects), kPoolBSlots, kParamAmbushBullet);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(game_state.objects.bullet_count_a, 1);
    // Life starts at 20 and loses one a frame, so 18 frames leave 2 and the bullet still flies.
    run_frames(18);  // counts 19 .. 2 flying left
    EXPECT_EQ(b->head.state, kObjActive);
    EXPECT_LT(b->vx, 0);
    run_frame();     // 1: the burst
    EXPECT_EQ(b->head.state, kObjDestroyed);
    EXPECT_EQ(b->handler_other, kHandlerAnimStep);
    run_frames(6);
    EXPECT_EQ(b->head.state, kObjFree);
    // The count has to come back down with the freed slot, or spent bullets would go on using up
    // the limit.
    EXPECT_EQ(game_state.objects.bullet_count_a, 0);
}

TEST_F(Mira2Ambush, AtTheEndOfItsJumpItBecomesASoldierOfItsTypeWithoutItsCompanion) {
    const TroopSpawner spawners[3] = {kTroopSpawnAmbusherA, kTroopSpawnAmbusherB, kTroopSpawnAmbusherC};
    const uint8_t letters[3] = {'A', 'B', 'C'};
    for (int t = 0; t < 3; ++t) {
        SCOPED_TRACE(t);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        // 10 pixels away is inside all three trigger distances (64, 96 and 128), so the three
        // types can share one setup.
        place_player(0, 290, 100);
        GameObject& a = ambusher(spawners[t], 300, 100);
        // The slot is kept and its param changes in place, so the same reference serves for the
        // soldier. The cap of 60 frames turns a change that never comes into a failure instead of
        // an endless loop.
        for (int f = 0; f < 60 && a.head.param == kParamAmbusher; ++f) run_frame();
        EXPECT_EQ(a.head.param, kParamSoldierReleased);
        EXPECT_EQ(soldier_work(a).type_letter, letters[t]);
        EXPECT_EQ(count_param(pool_c(game_state.objects), kPoolCSlots, kParamAmbushCompanion), 0);
    }
}

// Killer 2 leaves the object an ambusher; killers 0 and 1 turn it into a soldier of type B, still
// in the destroyed state so that his death can run on.
TEST_F(Mira2Ambush, ADeathByKiller2PlaysItsOwnScriptOthersRunTheSoldiersDeath) {
    struct Case {
        uint8_t killer;
        bool jumped;
    };
    const Case cases[] = {{2, false}, {2, true}, {0, false}, {1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.killer * 10 + c.jumped);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        place_player(0, 10, 100);
        GameObject& a = ambusher(kTroopSpawnAmbusherB, 300, 100);
        ambusher_work(a).jumped = c.jumped ? kAmbusherJumped : 0;
        a.killer = c.killer;
        a.head.state = kObjDestroyed;
        ambusher_hit(a);
        // The companion's old slot may be free or already hold something else; what matters is
        // that no companion is left in it.
        EXPECT_EQ(pool_c_slot(0).head.state == kObjFree || pool_c_slot(0).head.param != kParamAmbushCompanion, true);
        EXPECT_EQ(a.head.state, kObjDestroyed);
        if (c.killer == 2) {
            EXPECT_EQ(a.head.param, kParamAmbusher);
            // A soldier killed while still hidden is moved 8 pixels to the right, from 300 to 308;
            // one that has jumped dies where it is.
            EXPECT_EQ(pixels(a.head.x), c.jumped ? 300 : 308);
        } else {
            EXPECT_EQ(a.head.param, kParamSoldierReleased);
            EXPECT_EQ(soldier_work(a).type_letter, 'B');
        }
    }
}

TEST_F(Mira2Ambush, AHitThatDoesNotKillGoesBackToActive) {
    place_player(0, 10, 100);
    GameObject& a = ambusher(kTroopSpawnAmbusherA, 300, 100);
    a.head.state = kObjHit;
    ambusher_hit(a);
    EXPECT_EQ(a.head.state, kObjActive);
    EXPECT_EQ(a.head.param, kParamAmbusher);
}

TEST_F(Mira2Ambush, TheCompanionStandsAtMinus19Plus2AndEndsWithTheAmbusher) {
    place_player(0, 10, 100);
    GameObject& a = ambusher(kTroopSpawnAmbusherA, 300, 100);
    GameObject& comp = pool_c_slot(0);
    run_frame();
    EXPECT_EQ(pixels(comp.head.x), 300 - 19);
    EXPECT_EQ(pixels(comp.head.y), 102);
    // The soldier is freed by hand, without telling the companion, which must find out in its own
    // next turn and free itself.
    a.head.state = kObjFree;
    run_frame();
    EXPECT_EQ(comp.head.state, kObjFree);
}

}  // namespace
