// Ground shadows: the soldier's shadow (its small pose by heading, the large
// pose of a throw or burst, none while wading, what a death leaves), the
// thrown shadow of other enemies, the grenade's ground mark, and pool C full.
#include <gtest/gtest.h>

#include "games/mira2/objects/bullets/family_work.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/speed_tables.h"
#include "games/mira2/objects/ground_shadows/ground_shadows.h"
#include "games/mira2/objects/ground_shadows/shadow_scripts.h"
#include "games/mira2/objects/soldiers/soldiers.h"
#include "games/mira2/tests/objects/enemies/enemies_fixture.h"

namespace {

using namespace mira2;
using namespace mira2_test;

using Mira2GroundShadows = EnemiesTest;

// A soldier-like owner in pool A: its mode and heading set by the test.
GameObject& owner_at(int x, int y, uint8_t heading = 0) {
    // The owner gets only the fields a shadow reads, with no kind or handlers, so the tests run
    // the shadow through obj_run and never the owner. Fields not set here keep their values, which
    // is why tests with several cases wipe the object area first.
    GameObject& s = game_state.objects.pool_a[3];
    s.head.state = kObjActive;
    s.head.x = fixed(x);
    s.head.y = fixed(y);
    s.layer = 4;
    soldier_work(s).heading = heading;
    return s;
}

GameObject& pool_c_slot(int i) { return pool_c(game_state.objects)[i]; }
ShadowWork& shadow_work(GameObject& o) { return family_work<ShadowWork>(o); }

TEST_F(Mira2GroundShadows, TheSmallShadowLiesLeftOfTheSoldierByItsHeading) {
    struct Case {
        uint8_t heading;
        int dx, dy;
    };
    const Case cases[] = {{0, -19, 2}, {30, -17, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        GameObject& s = owner_at(100, 80, c.heading);
        // The return value is a success flag, 0 when pool C is full. The place is checked with no
        // frame run, so attaching alone must already put the shadow at its offset: heading 0 gives
        // 81, 82 and heading 30 gives 83, 86.
        ASSERT_EQ(obj_attach_marker(s), 1);
        GameObject& sh = pool_c_slot(0);
        EXPECT_EQ(sh.head.param, kParamSoldierShadow);
        EXPECT_EQ(sh.layer, 5);
        EXPECT_EQ(sh.flags, 0x1E);
        EXPECT_EQ(shadow_work(sh).owner.get(), &s);
        EXPECT_EQ(shadow_work(sh).pose, 'S');
        EXPECT_EQ(pixels(sh.head.x), 100 + c.dx);
        EXPECT_EQ(pixels(sh.head.y), 80 + c.dy);
    }
    // The cases above try two headings; this covers the whole table, so a changed entry cannot
    // move the shadow outside 13 to 19 pixels left of the soldier.
    for (const ShadowOffset& o : small_shadow_offsets) {
        EXPECT_LE(o.x, -13);
        EXPECT_GE(o.x, -19);
    }
}

TEST_F(Mira2GroundShadows, ItShowsEveryOtherFrameAndFollowsTheSoldier) {
    GameObject& s = owner_at(100, 80);
    obj_attach_marker(s);
    GameObject& sh = pool_c_slot(0);
    std::vector<int> sprites;
    for (int f = 0; f < 4; ++f) {
        // The owner moves before the shadow runs, so the shadow must take this frame's place, not
        // the last one's. It is checked in the blank frames too: 81, 82, 83, 84.
        s.head.x = fixed(100 + f);
        obj_run(sh);
        sprites.push_back(sh.sprite);
        EXPECT_EQ(pixels(sh.head.x), 100 + f - 19);
    }
    EXPECT_EQ(sprites, (std::vector<int>{kSpriteSmallShadow, kSpriteBlank, kSpriteSmallShadow, kSpriteBlank}));
}

TEST_F(Mira2GroundShadows, AWadingSoldierHasNoShadowUntilDryLand) {
    GameObject& s = owner_at(100, 80);
    obj_attach_marker(s);
    GameObject& sh = pool_c_slot(0);
    soldier_work(s).mode = kSoldierWading;
    obj_run(sh);
    // Layer 255 hides the shadow while its slot stays taken, so it can come back. Leaving the
    // water has to restore layer, pose and offset in a single step.
    EXPECT_EQ(sh.layer, 255);
    soldier_work(s).mode = 0;
    obj_run(sh);
    EXPECT_EQ(sh.layer, 5);
    EXPECT_EQ(shadow_work(sh).pose, 'S');
    EXPECT_EQ(pixels(sh.head.x), 100 - 19);
}

TEST_F(Mira2GroundShadows, AThrowOrABurstGivesTheLargeShadowUnderTheSoldier) {
    for (uint8_t stance : {kSoldierThrowing, kSoldierBurst}) {
        SCOPED_TRACE(stance);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        GameObject& s = owner_at(120, 70);
        // Direction 6 is chosen because 6 & 3 = 2 differs from 6 itself, so the sprite check below
        // shows that the mask is applied.
        s.direction = 6;
        obj_attach_marker(s);
        GameObject& sh = pool_c_slot(0);
        soldier_work(s).mode = stance;
        obj_run(sh);
        EXPECT_EQ(shadow_work(sh).pose, 'L');
        EXPECT_EQ(shadow_work(sh).owner_stance, stance);
        EXPECT_EQ(pixels(sh.head.x), 120 - 16);
        EXPECT_EQ(pixels(sh.head.y), 70);
        EXPECT_EQ(sh.sprite, kSpriteLargeShadow + 2) << "the large script of direction & 3";
        soldier_work(s).mode = 0;
        obj_run(sh);
        EXPECT_EQ(shadow_work(sh).pose, 'S');
        // The return to the small pose restarts the flicker on its visible picture, not on the
        // blank one.
        EXPECT_EQ(sh.sprite, kSpriteSmallShadow);
    }
}

TEST_F(Mira2GroundShadows, OnlyAThrownUpSoldierLeavesItsShadowUntilItLands) {
    struct Case {
        uint8_t killer;
        bool stays;
    };
    const Case cases[] = {{0, false}, {2, false}, {1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.killer);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        GameObject& s = owner_at(150, 90);
        obj_attach_marker(s);
        GameObject& sh = pool_c_slot(0);
        s.killer = c.killer;
        // A dying soldier's shadow drops the low two bits of the direction: 12 / 4 = 3 picks the
        // fourth picture, where 12 & 3 would pick the first.
        s.direction = 12;
        // Layer 2 marks the body as in the air. The shadow waits for layer 4 to come back, so the
        // layer must be set before the shadow first sees the death.
        s.layer = 2;
        soldier_work(s).mode = kSoldierDying;
        obj_run(sh);
        if (!c.stays) {
            EXPECT_EQ(sh.head.state, kObjFree);
            continue;
        }
        EXPECT_EQ(sh.head.state, kObjActive);
        EXPECT_EQ(sh.layer, 5);
        EXPECT_NE(sh.flags & kObjFollowsMap, 0) << "stays on its spot of the map";
        EXPECT_EQ(pixels(sh.head.x), 150 - 4);
        EXPECT_EQ(sh.sprite, kSpriteThrownShadow + 3) << "thrown shadow (direction / 4) & 3";
        s.head.x = fixed(170);  // the body flies
        for (int f = 0; f < 5; ++f) obj_run(sh);
        EXPECT_EQ(sh.head.state, kObjActive);
        // The shadow keeps 150 - 4 = 146 although the body is now at 170: from the death on it
        // reads the owner for its landing, no longer for its place.
        EXPECT_EQ(pixels(sh.head.x), 146);
        s.layer = 4;
        obj_run(sh);
        EXPECT_EQ(sh.head.state, kObjFree);
    }
}

TEST_F(Mira2GroundShadows, ASoldiersShadowEndsWithItsSlot) {
    GameObject& s = owner_at(150, 90);
    obj_attach_marker(s);
    // The mode never becomes dying here; a free owner slot alone must end the shadow, or it would
    // follow whatever object takes that slot next.
    s.head.state = kObjFree;
    obj_run(pool_c_slot(0));
    EXPECT_EQ(pool_c_slot(0).head.state, kObjFree);
}

TEST_F(Mira2GroundShadows, AThrownShadowHidesUntilItsOwnerIsThrownUp) {
    struct Case {
        uint8_t killer;
        bool freed_in_flight;
        bool shows;
    };
    const Case cases[] = {{1, false, true}, {0, false, false}, {1, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.killer * 10 + c.freed_in_flight);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        GameObject& e = owner_at(200, 100);
        GameObject* sh = obj_attach_shadow(e);
        ASSERT_EQ(sh, &pool_c_slot(0));
        EXPECT_EQ(sh->head.param, kParamThrownShadow);
        obj_run(*sh);
        EXPECT_EQ(sh->layer, 255) << "hidden while the owner lives";
        // State, layer, killer and direction are all set before the next run, because the shadow
        // decides in that one step whether to show or to free itself.
        e.head.state = kObjDestroyed;
        e.layer = 2;
        e.killer = c.killer;
        e.direction = 5;
        obj_run(*sh);
        if (!c.shows) {
            EXPECT_EQ(sh->head.state, kObjFree);
            continue;
        }
        EXPECT_EQ(sh->layer, 5);
        EXPECT_EQ(pixels(sh->head.x), 200 - 8);
        // Here the low bits of the direction choose the picture, 5 & 3 = 1, unlike the dying
        // soldier's shadow, which divides by four first.
        EXPECT_EQ(sh->sprite, kSpriteThrownShadow + 1) << "thrown shadow direction & 3";
        obj_run(*sh);
        EXPECT_EQ(sh->head.state, kObjActive);
        // Either event ends a shown shadow: the owner's slot being freed in flight, or its layer
        // returning to 4 on landing.
        if (c.freed_in_flight)
            e.head.state = kObjFree;
        else
            e.layer = 4;
        obj_run(*sh);
        EXPECT_EQ(sh->head.state, kObjFree);
    }
}

TEST_F(Mira2GroundShadows, AGrenadeMarkMovesWithTheGrenadeAndEndsAtItsBurst) {
    for (bool burst : {true, false}) {
        SCOPED_TRACE(burst);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        GameObject& g = pool_b(game_state.objects)[2];
        g.head.state = kObjActive;
        g.direction = 8;
        g.speed_class = 12;
        // The mark starts at the spawn point and not at the grenade's own position, which is still
        // 0 here. It then moves by its own speed, looked up from the grenade's direction and speed
        // byte.
        spawn_point(60, 50);
        GameObject* m = obj_attach_guard(g);
        ASSERT_EQ(m, &pool_c_slot(0));
        EXPECT_EQ(m->head.param, kParamGrenadeMark);
        EXPECT_EQ(m->layer, 2);
        EXPECT_EQ(m->flags, 0x1D);
        EXPECT_EQ(pixels(m->head.x), 60);
        obj_run(*m);
        EXPECT_EQ(m->vx, speed_tables[3][8].vx) << "class 3 (speed byte 12), down";
        EXPECT_EQ(m->vy, speed_tables[3][8].vy);
        EXPECT_EQ(m->sprite, kSpriteGrenadeMark);
        obj_run(*m);
        EXPECT_EQ(m->sprite, kSpriteBlank);
        // The mark watches the grenade's state. A destroyed grenade is set back to active by the
        // mark itself, so the mark has to run for the blast to go on; a grenade freed without a
        // burst ends the mark in the same way.
        g.head.state = burst ? kObjDestroyed : kObjFree;
        obj_run(*m);
        if (burst) { EXPECT_EQ(g.head.state, kObjActive) << "the blast goes on in state 128"; }
        EXPECT_EQ(m->handler_active, kHandlerAnimStep);
        // The mark does not vanish at once: its closing script takes two more runs before the slot
        // is free.
        obj_run(*m);
        obj_run(*m);
        EXPECT_EQ(m->head.state, kObjFree);
    }
}

TEST_F(Mira2GroundShadows, AFullPoolCGivesNoShadowAndTheSoldierIsNotCountedIn) {
    for (int i = 0; i < kPoolCSlots; ++i) pool_c_slot(i).head.state = kObjActive;
    GameObject& s = owner_at(100, 80);
    s.flags = kObjCountedEnemy;
    EXPECT_EQ(obj_attach_marker(s), 0);
    EXPECT_EQ(obj_attach_shadow(s), nullptr);
    EXPECT_EQ(obj_attach_guard(s), nullptr);
    game_state.objects.enemy_count = 4;
    // With no slot for its shadow the soldier is refused as a whole: the call returns 0 and frees
    // it. The count must still be 4 afterwards, although the soldier carries the counted flag, so
    // refusal and free together may not shift it.
    EXPECT_EQ(soldier_count_in(s), 0);
    EXPECT_EQ(s.head.state, kObjFree);
    EXPECT_EQ(game_state.objects.enemy_count, 4);
}

}  // namespace
