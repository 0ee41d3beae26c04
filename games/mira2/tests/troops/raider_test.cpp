// The raider vehicle: its five slots or nothing, the parts at their places,
// the front part's slide, the hit and the wreck, the crewman thrown off dead
// or removed, the disarm, the left edge.
#include <gtest/gtest.h>

#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/hits/hit_tests.h"
#include "games/mira2/objects/raiders/raider.h"
#include "games/mira2/objects/segments/transports_ids.h"
#include "games/mira2/objects/soldiers/soldiers.h"
#include "games/mira2/tests/troops/transports_fixture.h"

namespace {

using namespace mira2;
using namespace mira2_test;

using Mira2Raider = TroopsTest;

// The spawner takes its place from the spawn point, which therefore has to be set before the call.
// A failed ASSERT returns from this helper only, and the calling test goes on.
void raider_at(int x, int y) {
    spawn_point(x, y);
    SpawnRoutine spawn = spawner_lookup(transports_id(kTrRaiderSpawn));
    ASSERT_NE(spawn, nullptr);
    spawn(nullptr);
}

TEST_F(Mira2Raider, FiveConsecutiveSlotsOrNothing) {
    // Pool A taken but for runs of four: slots 5k + 1 .. 5k + 4 free.
    for (int i = 0; i < kPoolASlots; i += 5) fill_pool(game_state.objects.pool_a, i + 1, i);
    const int before = used(game_state.objects.pool_a, kPoolASlots);
    raider_at(300, 120);
    // Four slots in a row are free many times over, yet nothing may be placed: the parts need five
    // neighbours, and a shorter run must not be filled in part.
    EXPECT_EQ(used(game_state.objects.pool_a, kPoolASlots), before);
    // Slot 10 comes free: slots 6 to 10 hold the five parts in order.
    pool_a_slot(10).head.state = kObjFree;
    game_state.objects.spawn_tag = 9;
    raider_at(300, 120);
    // With slot 10 free the open run is 6 to 14. The parts take its low end, in the order body,
    // crewman, front, rear, rear.
    GameObject* body = &pool_a_slot(6);
    for (int k = 0; k < kRaiderParts; ++k) {
        SCOPED_TRACE(k);
        GameObject& p = pool_a_slot(6 + k);
        EXPECT_EQ(p.head.state, kObjActive);
        EXPECT_EQ(p.head.param, 700 + k);
        EXPECT_EQ(pixels(p.head.x), 300);
        EXPECT_EQ(pixels(p.head.y), 120);
        // Every part refers to the body, and the body refers to itself, so the same work field can
        // be read on all five.
        EXPECT_EQ(raider_work(p).body.get(), body);
        // Only the body carries the spawn tag; the other parts keep 0.
        EXPECT_EQ(p.spawn_tag, k == 0 ? 9 : 0);
    }
    EXPECT_EQ(raider_work(pool_a_slot(8)).slide_step, 0);
    EXPECT_EQ(body->hp, 90);
    EXPECT_EQ(body->attack, 20);
    EXPECT_EQ(body->score_kind, 7);
    EXPECT_EQ(body->touch_w, 40);
    EXPECT_EQ(body->touch_h, 28);
    EXPECT_EQ(body->shot_w, 40);
    EXPECT_EQ(body->shot_h, 26);
    EXPECT_EQ(body->flags, 0x03);
    EXPECT_EQ(pool_a_slot(8).attack, 20);
    EXPECT_EQ(pool_a_slot(8).flags, 0x1a);
    EXPECT_EQ(pool_a_slot(8).touch_w, 18);
    EXPECT_EQ(pool_a_slot(8).touch_h, 30);
    EXPECT_EQ(pool_a_slot(7).flags, 0x1e);
}

TEST_F(Mira2Raider, ThePartsFollowTheBodyAndTheFrontReachesMinus20After70Frames) {
    place_player(0, 40, 200);
    raider_at(330, 120);
    GameObject& body = pool_a_slot(0);
    GameObject& crew = pool_a_slot(1);
    GameObject& front = pool_a_slot(2);
    GameObject& rear1 = pool_a_slot(3);
    GameObject& rear2 = pool_a_slot(4);
    // The front part's offset at each frame from the spawn's (frame 0): two
    // frames an entry of -48 x 8, -47 .. -20, then -20 for good.
    const auto expected_offset = [](int frame) {
        // Two frames share an entry and the last entry is 35. Frames 0 to 15 give entries 0 to 7,
        // all -48; frame 16 gives entry 8, -47; frame 70 gives entry 35, -47 + 27 = -20, and it
        // stays there.
        const int entry = frame / 2 < 35 ? frame / 2 : 35;
        return entry < 8 ? -48 : -47 + (entry - 8);
    };
    for (int frame = 0; frame <= 100; ++frame) {
        SCOPED_TRACE(frame);
        run_frame();
        // The body is read after the frame and the parts are compared with that same position. At
        // 2.5 pixels a frame, a part placed from the body's previous position would be 2 or 3
        // pixels off.
        const int bx = pixels(body.head.x), by = pixels(body.head.y);
        EXPECT_EQ(pixels(front.head.x) - bx, expected_offset(frame));
        EXPECT_EQ(pixels(front.head.y), by);
        EXPECT_EQ(pixels(crew.head.x) - bx, 24);
        EXPECT_EQ(pixels(crew.head.y) - by, 8);
        // The rear parts until the body's script sheds them (after 96 frames).
        EXPECT_EQ(rear1.head.state != kObjFree, frame < 96);
        EXPECT_EQ(rear2.head.state != kObjFree, frame < 96);
        // Once shed, the rear parts' slots are free and their positions mean nothing, so the
        // offsets are compared only before that.
        if (frame < 96) {
            EXPECT_EQ(pixels(rear1.head.x) - bx, -32);
            EXPECT_EQ(pixels(rear1.head.y) - by, 16);
            EXPECT_EQ(pixels(rear2.head.x) - bx, -32);
            EXPECT_EQ(pixels(rear2.head.y) - by, -16);
        }
    }
    // These two lines check the formula itself: -20 is reached at frame 70 and not a frame sooner.
    EXPECT_EQ(expected_offset(70), -20);
    EXPECT_EQ(expected_offset(69), -21);
    // The body drives left at 2.5 pixels a frame.
    EXPECT_LT(pixels(body.head.x), 330 - 240);
}

TEST_F(Mira2Raider, ABodyHitSoundsAndGoesOnDestroyedItWrecksAndItsPartsEnd) {
    place_player(0, 40, 200);
    raider_at(300, 120);
    GameObject& body = pool_a_slot(0);
    run_frame();
    body.head.state = kObjHit;
    // The state is set by hand and the handler called directly, so the result does not depend on a
    // bullet or on the hit tests.
    raider_hit(body);
    EXPECT_EQ(body.head.state, kObjActive);
    EXPECT_EQ(sounds(), std::vector<int>{47});
    const int before = used(game_state.objects.pool_a, kPoolASlots);
    body.head.state = kObjDestroyed;
    raider_hit(body);
    EXPECT_EQ(body.touch_w, 0);
    EXPECT_EQ(body.touch_h, 0);
    EXPECT_EQ(body.handler_active, kHandlerAnimStep);
    EXPECT_EQ(body.handler_other, kHandlerAnimStep);
    EXPECT_GT(used(game_state.objects.pool_a, kPoolASlots), before);  // the blast's emitter
    // The hit handler changes the body alone. The parts find out about the wreck when they next
    // follow it, which takes this one frame.
    run_frame();
    // The front and rear parts end; the crewman is thrown off as a dead soldier.
    for (int k : {2, 3, 4}) EXPECT_FALSE(holds(pool_a_slot(k), static_cast<int16_t>(700 + k))) << k;
    EXPECT_EQ(pool_a_slot(1).head.param, kParamSoldierReleased);
    EXPECT_EQ(pool_a_slot(1).killer, 1);
    // Far more than the wreck needs, so its slot may have been given to something else by then.
    // The check therefore asks whether it still holds the body and not whether it is free.
    run_frames(60);  // the wreck's 18 frames
    EXPECT_FALSE(holds(pool_a_slot(0), kParamRaiderBody));
}

TEST_F(Mira2Raider, TheCrewmanOfADestroyedBodyIsThrownOffDeadOnlyWhereXIsNotNegative) {
    struct Case {
        int crew_x;
        bool soldier;
    };
    const Case cases[] = {{100, true}, {0, true}, {-1, false}, {-30, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.crew_x);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        // The limits are part of the objects just cleared, so they have to be set again before
        // anything is spawned.
        game_state.objects.enemy_limit = game_state.objects.bullet_limit_a = game_state.objects.bullet_limit_b = 20;
        place_player(0, 200, 128);
        raider_at(200, 120);
        GameObject& body = pool_a_slot(0);
        GameObject& crew = pool_a_slot(1);
        body.head.state = kObjDestroyed;
        // The crewman's x is tested as it stands and not worked out again from the body: the body
        // is at 200, yet -1 still removes him. 0 counts as not negative.
        crew.head.x = fixed(c.crew_x);
        raider_crew_follow(crew);
        if (c.soldier) {
            EXPECT_EQ(crew.head.param, kParamSoldierReleased);
            // He becomes a soldier already in the destroyed state, so he goes straight to dying.
            // He is counted as an enemy all the same, while a removed crewman is not.
            EXPECT_EQ(crew.head.state, kObjDestroyed);
            EXPECT_EQ(crew.killer, 1);
            EXPECT_EQ(game_state.objects.enemy_count, 1);
        } else {
            EXPECT_EQ(crew.head.state, kObjFree);
            EXPECT_EQ(game_state.objects.enemy_count, 0);
        }
    }
}

TEST_F(Mira2Raider, AfterTheDisarmTheBodyHurtsNoPlayerAndTheRearPartsAreGone) {
    // The first pass is the control. The same body on the same spot does hurt the player, so the
    // unchanged health of the second pass comes from the disarm and not from a miss.
    for (bool disarmed : {false, true}) {
        SCOPED_TRACE(disarmed);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        PlayerState& p = place_player(0, 200, 120);
        p.health = 100;
        raider_at(200, 120);
        GameObject& body = pool_a_slot(0);
        if (disarmed) {
            // The call takes the script position as an argument, as it does when the script runs
            // it, so the body's current one is handed over.
            const ScriptPos pos = body.script;
            call_lookup(transports_id(kTrRaiderDisarm))(body, pos);
            EXPECT_EQ(body.attack, 0);
            EXPECT_EQ(body.class_b, 1);
            EXPECT_EQ(pool_a_slot(3).head.state, kObjFree);
            EXPECT_EQ(pool_a_slot(4).head.state, kObjFree);
            EXPECT_EQ(pool_a_slot(1).head.state, kObjActive);
            EXPECT_EQ(pool_a_slot(2).head.state, kObjActive);
        }
        obj_player_hit(1, body, p);
        if (disarmed) {
            EXPECT_EQ(p.health, 100);
        } else {
            EXPECT_LT(p.health, 100);
        }
        // The hit of the first pass can change the player's state, and the next pass needs a
        // normal player again.
        p.head.state = kPlayerNormal;
    }
}

TEST_F(Mira2Raider, TheBodyScriptDisarmsOnItsWay) {
    place_player(0, 40, 200);
    raider_at(400, 120);
    GameObject& body = pool_a_slot(0);
    int frames = 0;
    while (body.attack != 0 && frames < 400) run_frame(), ++frames;
    // The loop also ends at its cap of 400 frames, so the attack has to be checked again. The
    // param check after it makes sure that the 0 belongs to the raider and not to a new object in
    // its slot.
    EXPECT_EQ(body.attack, 0);
    EXPECT_EQ(body.head.param, kParamRaiderBody);
    EXPECT_EQ(pool_a_slot(3).head.state, kObjFree);
    EXPECT_EQ(pool_a_slot(4).head.state, kObjFree);
}

TEST_F(Mira2Raider, PartsWhoseBodySlotWentToAnotherObjectEnd) {
    place_player(0, 40, 200);
    raider_at(200, 120);
    obj_free(pool_a_slot(0));
    // The parts' reference now leads to a slot that is in use but holds a prop. They must treat
    // the body as gone and leave the prop as it is.
    fill_pool(game_state.objects.pool_a, 1);  // a prop takes the body's slot
    run_frame();
    EXPECT_EQ(pool_a_slot(0).head.param, kParamProp);
    for (int k : {2, 3, 4}) EXPECT_EQ(pool_a_slot(k).head.state, kObjFree) << k;
    EXPECT_EQ(pool_a_slot(1).head.param, kParamSoldierReleased);  // thrown off: the body is gone
}

TEST_F(Mira2Raider, ABodyPast64PixelsLeftOfTheEdgeIsFreedAndItsPartsEnd) {
    struct Case {
        int x;
        bool freed;
    };
    // The limit itself stays: -64 is kept and -65 is freed. The freed row must come last, because
    // the checks after the loop go on with the objects it leaves.
    for (const Case& c : {Case{-63, false}, Case{-64, false}, Case{-65, true}}) {
        SCOPED_TRACE(c.x);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        raider_at(100, 120);
        GameObject& body = pool_a_slot(0);
        // The crewman is put at his usual 24 pixels from the body. In the last row that is -65 +
        // 24 = -41, which is negative, so he is removed with the other parts and not thrown off as
        // a soldier.
        for (int k = 0; k < kRaiderParts; ++k) pool_a_slot(k).head.x = fixed(c.x + (k == 1 ? 24 : 0));
        raider_edge_check(body);
        EXPECT_EQ(body.head.state == kObjFree, c.freed);
    }
    run_frames(2);
    for (int k = 1; k < kRaiderParts; ++k) EXPECT_EQ(pool_a_slot(k).head.state, kObjFree) << k;
}

}  // namespace
