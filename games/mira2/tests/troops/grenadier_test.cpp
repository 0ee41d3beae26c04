// The grenadier: its two slots and their refusal, the wait for its reach,
// the pose calls' boxes, taking and releasing a grenade by range class,
// throwing again or leaving, the upper body following the legs, the death.
#include <gtest/gtest.h>

#include "games/mira2/objects/bullets/bullet_scripts.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/grenadier/grenadier.h"
#include "games/mira2/objects/grenadier/grenadier_scripts.h"
#include "games/mira2/objects/ground_shadows/ground_shadows.h"
#include "games/mira2/objects/hits/hit_tests.h"
#include "games/mira2/objects/props/props_scripts.h"
#include "games/mira2/objects/soldiers/soldier_scripts.h"
#include "games/mira2/objects/world/stage_lists.h"
#include "games/mira2/tests/troops/troops_fixture.h"

namespace {

using namespace mira2;
using namespace mira2_test;

using Mira2Grenadier = TroopsTest;

// Makes a grenadier through grenadier_init itself, so no spawn record is involved; 0 picks the
// first kind and any other variant the second. spawn_point has to come first, since grenadier_init
// gets no position of its own.
GameObject& grenadier_at(int x, int y, uint8_t variant = 0) {
    spawn_point(x, y);
    GameObject* g = grenadier_init(variant, grenadier_kinds[variant != 0]);
    EXPECT_NE(g, nullptr);
    return *g;
}

TEST_F(Mira2Grenadier, ItTakesTwoConsecutiveSlotsOrNothingAndItsRecordMaySpawnAgain) {
    place_player(0, 100, 128);
    // Every other slot taken: no two free slots together.
    for (int i = 0; i < kPoolASlots; i += 2) fill_pool(game_state.objects.pool_a, i + 1, i);
    // The odd slots are free, but none has a free neighbour, so the spawn makes neither half.
    // Record 21 keeps 0 in its second byte, which leaves it open for another try.
    troop_spawn(kTroopSpawnGrenadier, 300, 128, 21);
    EXPECT_EQ(count_param(game_state.objects.pool_a, kPoolASlots, kParamGrenadierLegs), 0);
    EXPECT_EQ(count_param(game_state.objects.pool_a, kPoolASlots, kParamGrenadierTop), 0);
    EXPECT_EQ(game_state.objects.spawn_table[21][1], 0);
    // Slots 5 and 6 free together.
    fill_pool(game_state.objects.pool_a, kPoolASlots);
    // The only free pair lies in the middle of the pool. The legs must take the lower slot and the
    // upper body the one after it.
    game_state.objects.pool_a[5].head.state = game_state.objects.pool_a[6].head.state = kObjFree;
    troop_spawn(kTroopSpawnGrenadierB, 300, 128, 21);
    GameObject& legs = pool_a_slot(5);
    GameObject& top = pool_a_slot(6);
    EXPECT_EQ(legs.head.param, 870);
    EXPECT_EQ(top.head.param, 871);
    EXPECT_EQ(pixels(legs.head.x), 300);
    EXPECT_EQ(legs.hp, 16);
    EXPECT_EQ(legs.attack, 4);
    EXPECT_EQ(legs.score_kind, 7);
    EXPECT_EQ(legs.touch_w, 21);
    EXPECT_EQ(legs.touch_h, 5);
    EXPECT_EQ(legs.touch_dx, -4);
    EXPECT_EQ(legs.shot_w, 21);
    EXPECT_EQ(legs.flags, 0x01);
    EXPECT_EQ(top.layer, 3);
    EXPECT_EQ(top.flags, 0x1e);
    EXPECT_EQ(grenadier_work(legs).variant, 4);
    EXPECT_EQ(grenadier_work(legs).target.get(), &game_state.players[0].head);
    // Only a spawn that worked marks the record finished; the refused one above left it clear.
    EXPECT_TRUE(game_state.objects.spawn_table[21][1] & kSpawnFinished);
}

TEST_F(Mira2Grenadier, ItWaitsUntilWithin352OfTheLeftEdgeOr176OfItsTarget) {
    struct Case {
        int x, target_x;
        bool advances;
    };
    // Either condition is enough, and both limits are exclusive. 351 passes on the edge alone. At
    // x 400 a target at 225 is 175 away and passes, while one at 224 is 176 away and fails. The
    // target at 500 stands to the right of 360, so the distance counts on both sides.
    const Case cases[] = {{400, 100, false}, {352, 100, false}, {351, 100, true},
                          {400, 225, true},  {400, 224, false}, {360, 500, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x * 1000 + c.target_x);
        // Every case starts with an empty pool, so no grenadier of the case before keeps running
        // beside the new one.
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        place_player(0, c.target_x, 128);
        GameObject& legs = grenadier_at(c.x, 128);
        run_frames(20);
        // A waiting grenadier keeps speed class 8 and does not move at all; the change to 16 is
        // the sign that it has started its advance.
        EXPECT_EQ(legs.speed_class, c.advances ? 16 : 8);
        if (!c.advances) { EXPECT_EQ(pixels(legs.head.x), c.x); }
    }
}

TEST_F(Mira2Grenadier, EachPoseCallSetsItsBoxesAndPose) {
    struct Case {
        int w, h, pose;
    };
    // One row per pose call, in the order of the call ids from kTroopPoseLie0. Calls 4 and 5 share
    // pose 2 and differ in height, 24 against 16. Poses 3 and 4 are absent because taking and
    // releasing a grenade set them.
    const Case cases[kGrenadierPoseCalls] = {{20, 5, 0}, {20, 5, 0}, {10, 8, 1}, {10, 8, 1}, {10, 24, 2},
                                             {10, 16, 2}, {10, 8, 5}, {10, 8, 5}, {20, 5, 6}, {20, 5, 6},
                                             {10, 8, 7}, {10, 8, 7}, {20, 5, 8}, {20, 5, 8}};
    place_player(0, 100, 128);
    GameObject& legs = grenadier_at(300, 128);
    for (int i = 0; i < kGrenadierPoseCalls; ++i) {
        SCOPED_TRACE(i);
        // The lookup goes by id, so this also checks that the ids run on from kTroopPoseLie0 in
        // the same order as the table.
        ScriptRoutine call = call_lookup(troop_id(kTroopPoseLie0 + i));
        ASSERT_NE(call, nullptr);
        call(legs, grenadier_scripts.body[0][0] - kScriptCommandBytes);  // goes on at a frame record
        EXPECT_EQ(legs.touch_w, cases[i].w);
        EXPECT_EQ(legs.touch_h, cases[i].h);
        EXPECT_EQ(legs.shot_w, cases[i].w);
        EXPECT_EQ(legs.shot_h, cases[i].h);
        EXPECT_EQ(grenadier_work(legs).pose, cases[i].pose);
        // The call acts on the legs but hands the pose script to the upper body's work. Even calls
        // use the first body set and odd calls the second: call 5 gives body[1][2].
        EXPECT_EQ(grenadier_top_work(grenadier_top(legs)).pose_script,
                  grenadier_scripts.body[i % 2][cases[i].pose]);
    }
    // The speed ids also run on one after another; the last two both give class 32.
    const uint8_t speeds[6] = {0, 8, 16, 24, 32, 32};
    for (int i = 0; i < 6; ++i) {
        call_lookup(troop_id(kTroopSpeed0 + i))(legs, grenadier_scripts.body[0][0] - kScriptCommandBytes);
        EXPECT_EQ(legs.speed_class, speeds[i]) << i;
    }
}

TEST_F(Mira2Grenadier, ALyingGrenadierIsHitOnlyWithinItsWideFlatBox) {
    struct Case {
        int pose_call;  // 0 pose_lie_0, 4 pose_stand_2
        int dx, dy;
        bool hit;
    };
    // The box of call 0 is 20 by 5: 15 across hits, 10 down misses. The box of call 4 is 10 by 24,
    // so the same two shots swap results.
    const Case cases[] = {{0, 15, 0, true}, {0, 0, 10, false}, {4, 15, 0, false}, {4, 0, 10, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pose_call * 1000 + c.dx * 10 + c.dy);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        place_player(0, 100, 128);
        GameObject& legs = grenadier_at(300, 128);
        // The pose is set after the making, because the box a new grenadier starts with is not the
        // one under test.
        grenadier_pose_call(legs, grenadier_scripts.body[0][0] - kScriptCommandBytes, c.pose_call);
        PlayerShot shot{};
        shot.state = kShotLive;
        shot.x = fixed(300 + c.dx);
        shot.y = fixed(128 + c.dy);
        shot.box_w = shot.box_h = 1;
        shot.damage = 1;
        obj_shot_test(legs, shot, 0);
        // A grenadier starts with 16 hp and the shot does 1 damage, so 15 means exactly one hit.
        EXPECT_EQ(legs.hp == 15, c.hit);
    }
}

TEST_F(Mira2Grenadier, AGrenadeIsTakenOnlyForATargetInReach) {
    struct Case {
        int dx, dy;
        uint8_t range;  // 255: none
    };
    // The height counts as well as the width: 100 across gives class 1 at 20 down and no class at
    // 230 down. The reach to the left ends somewhere between 330 and 360.
    const Case cases[] = {{-40, 0, 0}, {-100, 20, 1}, {-200, 0, 3}, {-330, 0, 5}, {-360, 0, 255},
                          {-100, 230, 255}, {-400, 0, 255}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx * 1000 + c.dy);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        // bullet_limit_b lies inside the objects block that was just cleared, so it must be set
        // again after the clearing and before the take.
        game_state.objects.bullet_limit_b = 20;
        place_player(0, 380 + c.dx, 10 + c.dy);
        GameObject& legs = grenadier_at(380, 10, 4);
        const int took = grenade_take(legs);
        GrenadierWork& w = grenadier_work(legs);
        const int grenades = count_param(pool_b(game_state.objects), kPoolBSlots, kParamGrenadierGrenade);
        // A refused take must leave no trace: no grenade in pool B, no holding mark and no bullet
        // counted.
        if (c.range == 255) {
            EXPECT_EQ(took, 0);
            EXPECT_EQ(grenades, 0);
            EXPECT_EQ(w.holding, 0);
            EXPECT_EQ(game_state.objects.bullet_count_b, 0);
            continue;
        }
        EXPECT_EQ(took, 1);
        ASSERT_EQ(grenades, 1);
        GameObject* g = w.grenade.get();
        // The grenade starts 10 to the right of the legs at 380 and 8 below their y of 10, which
        // gives 390 and 18.
        EXPECT_EQ(pixels(g->head.x), 390);
        EXPECT_EQ(pixels(g->head.y), 10 + 4 * 4 - 8);
        EXPECT_EQ(g->attack, 12);
        EXPECT_EQ(g->flags, 0x3d);
        EXPECT_EQ(w.throw_range, c.range);
        EXPECT_EQ(w.holding, 1);
        // Taking sets pose 3 by itself, without one of the pose calls.
        EXPECT_EQ(w.pose, 3);
    }
}

TEST_F(Mira2Grenadier, TheReleaseAimsTheGrenadeAlongItsArcWithAGroundMark) {
    struct Case {
        int tx, ty;
        bool bit6;
        int direction;
    };
    // Straight left is 16; a little below the left is an odd direction rounded by bit 6.
    const Case cases[] = {{100, 128, false, 16}, {100, 128, true, 16}, {300, 228, false, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tx * 1000 + c.ty);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        game_state.objects.bullet_limit_b = 20;
        game_state.frame_counter = c.bit6 ? 0x40 : 0;
        place_player(0, c.tx, c.ty);
        GameObject& legs = grenadier_at(300, 128);
        ASSERT_EQ(grenade_take(legs), 1);
        GameObject* g = grenadier_work(legs).grenade.get();
        // The take fixed the range class; the release uses it again to pick the arc.
        const uint8_t range = grenadier_work(legs).throw_range;
        GameObject& top = grenadier_top(legs);
        // The release runs on the upper body, while the take ran on the legs; the results still
        // land in the legs' work.
        grenade_release_call(top, grenadier_scripts.body_throw[0] + 20);
        EXPECT_EQ(grenadier_work(legs).pose, 4);
        EXPECT_EQ(grenadier_work(legs).holding, 0);
        EXPECT_EQ(g->direction, c.direction);
        EXPECT_EQ(g->anim_timer, 1);
        // The arcs are stored by even direction first and range second. Direction 16 is row 8, so
        // range 3 there would be entry 8 * kGrenadeRanges + 3.
        EXPECT_EQ(g->script, grenade_scripts.arcs[c.direction / 2 * kGrenadeRanges + range]);
        EXPECT_EQ(count_param(pool_c(game_state.objects), kPoolCSlots, kParamGrenadeMark), 1);
    }
    // An odd direction: rounded down on frames without bit 6, up with it.
    for (int bit6 = 0; bit6 < 2; ++bit6) {
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        game_state.objects.bullet_limit_b = 20;
        game_state.frame_counter = bit6 ? 0x40 : 0;
        // The target is 100 to the left and 20 below, about one of the 32 direction steps short of
        // straight left. That is direction 15, which must become 14 or 16.
        place_player(0, 200, 148);
        GameObject& legs = grenadier_at(300, 128);
        const int d = direction_to(&legs.head, &game_state.players[0].head);
        // Checks the setup: with an even direction there would be nothing to round, and the
        // expectation below would not apply.
        ASSERT_EQ(d % 2, 1);
        ASSERT_EQ(grenade_take(legs), 1);
        GameObject* g = grenadier_work(legs).grenade.get();
        grenade_release_call(grenadier_top(legs), grenadier_scripts.body_throw[0] + 20);
        EXPECT_EQ(g->direction, bit6 ? d + 1 : d - 1);
    }
}

// The grenadier remembers its grenade by a reference to a pool slot, and that slot can change
// owner before the release. The release must notice this and leave the new owner alone.
TEST_F(Mira2Grenadier, AReleaseLeavesAGrenadeWhoseSlotWasTakenAlone) {
    game_state.objects.bullet_limit_b = 20;
    place_player(0, 100, 128);
    GameObject& legs = grenadier_at(300, 128);
    ASSERT_EQ(grenade_take(legs), 1);
    GameObject* g = grenadier_work(legs).grenade.get();
    obj_free(*g);  // its held time ran out
    fill_pool(g, 1);  // and another object took the slot
    grenade_release_call(grenadier_top(legs), grenadier_scripts.body_throw[0] + 20);
    // The prop keeps its param and its script, and no ground mark appears, yet the grenadier still
    // stops holding.
    EXPECT_EQ(g->head.param, kParamProp);
    EXPECT_EQ(g->script, troop_prop_scripts.prop[0]);
    EXPECT_EQ(count_param(pool_c(game_state.objects), kPoolCSlots, kParamGrenadeMark), 0);
    EXPECT_EQ(grenadier_work(legs).holding, 0);
}

TEST_F(Mira2Grenadier, ItThrowsAgainWhilePlayersStay96ToItsLeftElseLeavesAtSpeed8) {
    struct Case {
        int p1, p2;  // player x; 0: not in play
        uint8_t again;
        bool throws;
    };
    // 200 is 100 to the left of 300 and allows a throw; 205 is only 95. A second player at 250 is
    // too near and blocks it, so every player in play has to be far enough. The count is judged
    // after it drops: 3 becomes 2 and throws, 2 becomes 1 and leaves.
    const Case cases[] = {{200, 0, 4, true}, {205, 0, 4, false}, {200, 150, 4, true},
                          {200, 250, 4, false}, {100, 0, 2, false}, {100, 0, 3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p1 * 1000 + c.p2 * 10 + c.again);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        // The players lie outside the objects block. Without this, player 2 of one case would
        // still be in play in the next.
        std::memset(game_state.players, 0, sizeof game_state.players);
        game_state.objects.bullet_limit_b = 20;
        place_player(0, c.p1, 128);
        if (c.p2) place_player(1, c.p2, 128);
        GameObject& legs = grenadier_at(300, 128);
        grenadier_work(legs).again = c.again;
        grenadier_again_call(legs, 0);
        EXPECT_EQ(grenadier_work(legs).again, c.again - 1);
        if (c.throws) {
            // The script already stands one frame record past the start of the throw, and the new
            // grenade is in hand when the call returns.
            EXPECT_EQ(legs.script, grenadier_scripts.throw_[0] + kScriptFrameBytes);
            EXPECT_EQ(grenadier_work(legs).holding, 1);
        } else {
            EXPECT_EQ(legs.speed_class, 8);
            EXPECT_EQ(grenadier_work(legs).holding, 0);
            EXPECT_LT(legs.vx, 0);  // walking on to the left
        }
    }
}

TEST_F(Mira2Grenadier, TheUpperBodyFollowsTheLegsAndEndsWhenTheyAreGone) {
    place_player(0, 100, 128);
    GameObject& legs = grenadier_at(380, 128);
    GameObject& top = grenadier_top(legs);
    legs.flash_timer = 5;
    run_frame();
    // The pose is read after the frame has run, since the offset must fit the pose the legs have
    // now and not the one they began with.
    const GrenadierOffset off = grenadier_body_offsets[0][grenadier_work(legs).pose];
    EXPECT_EQ(pixels(top.head.x), pixels(legs.head.x) + off.x);
    EXPECT_EQ(pixels(top.head.y), pixels(legs.head.y) + off.y);
    EXPECT_EQ(top.flash_timer, 4);  // the legs' timer, counted down this frame
    EXPECT_EQ(grenadier_top_work(top).alive_flag, 1);
    // Freeing the legs by hand skips their hit handler, so the upper body has to find out on its
    // own that they are gone.
    legs.head.state = kObjFree;  // the legs did not run
    run_frame();
    EXPECT_EQ(top.head.state, kObjFree);
}

TEST_F(Mira2Grenadier, ADeathTakesTheSideOfTheShotFreesTheGrenadeAndLeavesDebrisAndAMark) {
    struct Case {
        int hit_dx, hit_dy, side;
    };
    // The side is 1 for a hit to the right of the centre plus 2 for one below it, so (5, 5) gives
    // 1 + 2 = 3.
    const Case cases[] = {{-5, -5, 0}, {5, -5, 1}, {-5, 5, 2}, {5, 5, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        game_state.objects.bullet_limit_b = 20;
        place_player(0, 200, 128);
        GameObject& legs = grenadier_at(300, 128);
        // The grenadier must hold a grenade when it dies, or the check that pool B is empty
        // afterwards would prove nothing.
        ASSERT_EQ(grenade_take(legs), 1);
        legs.hit_x = static_cast<int16_t>(300 + c.hit_dx);
        legs.hit_y = static_cast<int16_t>(128 + c.hit_dy);
        legs.head.state = kObjDestroyed;
        // Called directly, without a frame, so the scripts are seen as the handler left them: the
        // death script below still stands at its very start.
        grenadier_hit(legs);
        GameObject& top = grenadier_top(legs);
        EXPECT_EQ(top.script, grenadier_scripts.death[c.side]);
        EXPECT_EQ(top.handler_active, kHandlerAnimStep);
        EXPECT_EQ(top.layer, 2);
        EXPECT_EQ(legs.layer, 2);
        EXPECT_EQ(legs.handler_other, kHandlerAnimStep);
        EXPECT_EQ(count_param(pool_b(game_state.objects), kPoolBSlots, kParamGrenadierGrenade), 0);
        // The four debris pieces have params 872 to 875, and each appears once.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(count_param(game_state.objects.pool_a, kPoolASlots, static_cast<int16_t>(872 + i)), 1) << i;
        EXPECT_EQ(count_param(pool_c(game_state.objects), kPoolCSlots, kParamGrenadierMark), 1);
        // The legs turn into a small burst while the upper body plays the death.
        EXPECT_EQ(legs.sprite, kSpriteSmallBurst);
    }
}

TEST_F(Mira2Grenadier, AHitThatDoesNotKillReturnsToActiveAndKeepsTheBody) {
    place_player(0, 100, 128);
    GameObject& legs = grenadier_at(380, 128);
    run_frame();
    legs.head.state = kObjHit;
    run_frame();
    EXPECT_EQ(legs.head.state, kObjActive);
    EXPECT_EQ(grenadier_top(legs).head.state, kObjActive);
}

// Runs the real frame loop instead of single calls: at 300 the grenadier is within 352 of the
// edge, so it need not wait before it advances and throws.
TEST_F(Mira2Grenadier, AWholeThrowFromTheMapPutsAGrenadeInFlight) {
    place_player(0, 150, 128);
    GameObject& legs = grenadier_at(300, 128);
    int flying = 0;
    for (int f = 0; f < 120 && flying == 0; ++f) {
        run_frame();
        // A grenade still in the hand has the held script, one frame record in; any other script
        // at direction 16, straight left towards the player, means it was released. The loop stops
        // at the first such frame, or after 120 frames without one.
        for (const GameObject& o : game_state.objects.pool_b_run)
            if (o.head.state != 0 && o.head.param == kParamGrenadierGrenade && o.direction == 16 &&
                o.script != grenade_scripts.held + kScriptFrameBytes)
                ++flying;
    }
    EXPECT_EQ(flying, 1);
    EXPECT_EQ(legs.head.param, 870);
}

}  // namespace
