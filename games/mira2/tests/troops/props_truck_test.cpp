// Props, the troop truck and its paratroopers: the kinds, the hit points by
// players and stage, the drive and halt by the frame, the drops and their
// refusals, the leaving, the hit and the wreck.
#include <gtest/gtest.h>

#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/props/props.h"
#include "games/mira2/objects/props/props_scripts.h"
#include "games/mira2/objects/soldiers/soldiers.h"
#include "games/mira2/objects/world/stage_lists.h"
#include "games/mira2/tests/troops/troops_fixture.h"

namespace {

using namespace mira2;
using namespace mira2_test;

using Mira2Props = TroopsTest;

// All four props share one param, no hit points and the same flags, so x is 150 + i to tie each
// object to its own spawner. Emptying the objects on each pass puts every prop in slot 0.
TEST_F(Mira2Props, EachPropStandsAtItsSpawnPointHoldingOnePictureFor255Frames) {
    const TroopSpawner spawners[4] = {kTroopSpawnPropA, kTroopSpawnPropB, kTroopSpawnPropC, kTroopSpawnPropD};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        troop_spawn(spawners[i], 150 + i, 100);
        GameObject& o = pool_a_slot(0);
        ASSERT_EQ(o.head.state, kObjActive);
        EXPECT_EQ(o.head.param, 260);
        EXPECT_EQ(pixels(o.head.x), 150 + i);
        EXPECT_EQ(pixels(o.head.y), 100);
        EXPECT_EQ(o.hp, 0);
        EXPECT_TRUE(o.flags & kObjNoShotTest);
        EXPECT_TRUE(o.flags & kObjNoCrashTest);
        EXPECT_EQ(o.handler_active, kHandlerAnimStep);
        EXPECT_EQ(o.handler_other, kHandlerAnimStep);
        // The picture is loaded on this first frame, which leaves the timer at its full 255. It
        // then counts down by one a frame, reaches 1 after 254 more, and the 255th loads the
        // picture again, so the timer reads 255 and never 0.
        run_frame();
        const int16_t sprite = o.sprite;
        EXPECT_EQ(o.anim_timer, 255);
        run_frames(255);  // the loop takes the same picture again
        EXPECT_EQ(o.head.state, kObjActive);
        EXPECT_EQ(o.sprite, sprite);
        EXPECT_EQ(o.anim_timer, 255);
        EXPECT_EQ(pixels(o.head.x), 150 + i);
    }
}

TEST_F(Mira2Props, TheTruckTakesHitPointsByPlayersAndStageWithStage6AsStage5) {
    struct Case {
        int players, stage, hp;
    };
    // The rows fit 50 points a player plus 25 a stage, with a player count of 0 taken as 1 and the
    // stage capped at 5. Three players on stage 6 give 150 + 125 = 275, and {0, 2} gives 50 + 50 =
    // 100.
    const Case cases[] = {{1, 0, 50},  {1, 5, 175}, {2, 0, 100}, {2, 3, 175}, {3, 5, 275},
                          {3, 6, 275}, {1, 6, 175}, {2, 6, 225}, {0, 2, 100}, {3, 1, 175}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.players * 10 + c.stage);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        // The sound check below expects a list of exactly one entry, so the requests of the
        // previous row have to go first.
        request_rings_reset();
        game_state.flow.players_in_game = static_cast<uint8_t>(c.players);
        game_state.flow.stage_number = static_cast<uint8_t>(c.stage);
        // The last argument, 17, is the spawn tag. It picks the row of spawn_table that a
        // successful spawn marks as finished.
        troop_spawn(kTroopSpawnTruck, 400, 128, 17);
        GameObject& o = pool_a_slot(0);
        ASSERT_EQ(o.head.state, kObjActive);
        EXPECT_EQ(o.head.param, 250);
        EXPECT_EQ(o.hp, c.hp);
        EXPECT_EQ(o.attack, 10);
        EXPECT_EQ(o.score_kind, 8);
        EXPECT_EQ(o.area[0], 14);  // the cycle counter
        EXPECT_TRUE(game_state.objects.spawn_table[17][1] & kSpawnFinished);
        EXPECT_EQ(sounds(), std::vector<int>{44});
    }
}

// A spawn that finds no slot has to leave no trace: no sound, and row 5 of the spawn table still
// 0, unlike the finished mark that a placed truck sets.
TEST_F(Mira2Props, ATruckWithNoFreeSlotMakesNoSound) {
    fill_pool(game_state.objects.pool_a, kPoolASlots);
    troop_spawn(kTroopSpawnTruck, 400, 128, 5);
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(game_state.objects.spawn_table[5][1], 0);
}

TEST_F(Mira2Props, TheTruckDrivesFourteenCyclesThenHaltsAndDropsItsFirstTrooper) {
    game_state.flow.players_in_game = 1;
    place_player(0, 100, 128);
    troop_spawn(kTroopSpawnTruck, 400, 128);
    GameObject& t = pool_a_slot(0);
    run_frames(84);  // 14 cycles of 6 frames at 1.5 pixels a frame
    // Speeds are in 1/256 pixel and positions in 1/65536, hence the factor 256. 384 is 1.5 pixels,
    // so 84 frames take 126 pixels and the truck is at 274.
    EXPECT_EQ(t.head.x, fixed(400) - 84 * 384 * 256);
    EXPECT_EQ(t.vx, -384);
    // Taken before the halt, because the halted truck's touch box is 4 larger each way and the
    // checks below need the driving size.
    const int16_t box_w = t.touch_w, box_h = t.touch_h;
    run_frame();  // the halt: 3 steps of 3 frames slowing down
    EXPECT_EQ(t.vx, -256);
    run_frames(3);
    EXPECT_EQ(t.vx, -192);
    run_frames(3);
    EXPECT_EQ(t.vx, -128);
    run_frames(3);
    EXPECT_EQ(t.vx, 0);
    EXPECT_EQ(t.touch_w, box_w + 4);
    EXPECT_EQ(t.touch_h, box_h + 4);
    const int32_t stop_x = t.head.x;
    // The speed became 0 on frame 94 from the spawn. The stop fills frames 94 to 113 and the five
    // waits 114 to 143, so these 49 frames end just before the drop on frame 144.
    run_frames(20 + 30 - 1);  // the stop, five waits of 6
    EXPECT_EQ(count_param(game_state.objects.pool_a, kPoolASlots, 251) +
                  count_param(game_state.objects.pool_a, kPoolASlots, 253), 0);
    run_frame();
    EXPECT_EQ(t.head.x, stop_x);
    // The side is left to chance here, so either trooper will do: 251 goes one way and 253 the
    // other.
    GameObject* trooper = find_param(game_state.objects.pool_a, kPoolASlots, 251);
    if (!trooper) trooper = find_param(game_state.objects.pool_a, kPoolASlots, 253);
    ASSERT_NE(trooper, nullptr);
    // The next drop comes five waits later.
    const int before = used(game_state.objects.pool_a, kPoolASlots);
    run_frames(29);
    EXPECT_EQ(used(game_state.objects.pool_a, kPoolASlots), before);
    run_frame();
    // A drop adds exactly one object to pool A, since the trooper's shadow is placed in pool C.
    EXPECT_EQ(used(game_state.objects.pool_a, kPoolASlots), before + 1);
}

// A halted truck at x, its drop call run now.
GameObject& halted_truck(int x) {
    // Slot 0 is written without a search for a free one, so callers start from empty objects. The
    // truck does not go through its spawner: its halt script is started directly, which saves the
    // drive of 84 frames.
    GameObject& t = pool_a_slot(0);
    obj_init(t, troop_truck_kind, kParamTroopTruck);
    obj_script_exec(t, troop_prop_scripts.truck_halt);
    t.head.x = fixed(x);  // placed after its first frame's move
    t.head.y = fixed(128);
    return t;
}

TEST_F(Mira2Props, ADropPlacesTheTrooperBy46PixelsAndItsShadowOnTheTruckBySide) {
    struct Case {
        int high_bit;
        int16_t trooper, shadow;
        int probe_dy, vy;
    };
    // The high bit of the random value picks the side. With 0 the pair is 251 and 252, moving
    // towards larger y at 1.5 pixels a frame; with 1 it is 253 and 254, moving the other way, with
    // the probe offset turned round as well.
    const Case cases[] = {{0, 251, 252, 32, 384}, {1, 253, 254, -32, -384}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trooper);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        GameObject& t = halted_truck(200);
        random_for(c.high_bit, 1);
        GameObject* tr = troop_truck_drop_trooper(t);
        ASSERT_NE(tr, nullptr);
        EXPECT_EQ(tr->head.param, c.trooper);
        EXPECT_EQ(pixels(tr->head.x), 246);
        EXPECT_EQ(pixels(tr->head.y), 128);
        EXPECT_EQ(tr->probe_dy, c.probe_dy);
        GameObject* sh = find_param(pool_c(game_state.objects), kPoolCSlots, c.shadow);
        ASSERT_NE(sh, nullptr);
        // The shadow starts at the truck's own x of 200, while the trooper starts at 200 + 46 =
        // 246.
        EXPECT_EQ(pixels(sh->head.x), 200);
        EXPECT_EQ(pixels(sh->head.y), 128);
        // The probe offset is there as soon as the drop returns, but the speeds are compared only
        // after both objects have had a frame.
        run_frame();
        EXPECT_EQ(sh->vy, c.vy);
        EXPECT_EQ(tr->vy, c.vy);
    }
}

TEST_F(Mira2Props, NoTrooperDropsAmongTenEnemiesLeftOfTheEdgeOnABlockedCellOrWithoutAShadowSlot) {
    struct Case {
        const char* name;
        int truck_x, enemies;
        bool wall, pool_c_full;
    };
    // The first four rows each break one condition and leave the others met, so a refusal has one
    // cause. The last row is the control: nine enemies still allow a drop, which puts the limit at
    // exactly ten.
    const Case cases[] = {
        {"ten enemies", 200, 10, false, false},  {"x negative", -1, 0, false, false},
        {"blocked landing", 200, 0, true, false}, {"pool C full", 200, 0, false, true},
        {"nine enemies drop", 200, 9, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        // The walls of the blocked row would otherwise still stand in the rows after it and refuse
        // their drops too.
        std::memset(plane_a_window, 0, kPlaneWindowBytes);
        GameObject& t = halted_truck(c.truck_x);
        // Only the counter is set and no enemies are made, as the refusal goes by the count and
        // not by what the pool holds.
        game_state.objects.enemy_count = static_cast<uint8_t>(c.enemies);
        if (c.wall) fill_walls();
        if (c.pool_c_full) fill_pool(pool_c(game_state.objects), kPoolCSlots);
        random_for(0, 1);
        scr_troop_truck_drop(t, troop_prop_scripts.truck_halt);  // any position: the script goes on from there
        const bool drops = c.enemies == 9;
        // Both pools are checked because the pair is made whole or not at all: with pool C full,
        // no trooper may appear without its shadow.
        EXPECT_EQ(count_param(game_state.objects.pool_a, kPoolASlots, 251), drops ? 1 : 0);
        EXPECT_EQ(count_param(pool_c(game_state.objects), kPoolCSlots, 252), drops ? 1 : 0);
    }
}

TEST_F(Mira2Props, ATrooperLandsAndBecomesATypeASoldierEightPixelsOnWithoutItsShadow) {
    game_state.flow.players_in_game = 1;
    place_player(0, 60, 128);
    GameObject& t = halted_truck(200);
    random_for(0, 1);
    GameObject* tr = troop_truck_drop_trooper(t);
    ASSERT_NE(tr, nullptr);
    GameObject* sh = find_param(pool_c(game_state.objects), kPoolCSlots, 252);
    ASSERT_NE(sh, nullptr);
    // 10 frames out, three drifting steps of 6, one frame's jump of -8, 12 still.
    run_frames(28);
    EXPECT_EQ(tr->head.param, 251);
    EXPECT_EQ(tr->vx, -576);
    run_frame();
    EXPECT_EQ(sh->vy, 0);  // the shadow stands
    // The jump moved the trooper 8 pixels left in one frame, so adding 8 back gives the place it
    // jumped from. The soldier has to appear there, within a pixel.
    const int16_t x_before_jump = pixels(tr->head.x - (-8 * 256 * 256));
    // The script has used 29 frames so far. The 12 still ones bring it to 41 with the trooper
    // unchanged, and frame 42 makes it a soldier.
    run_frames(12);
    EXPECT_EQ(tr->head.param, 251);
    run_frame();
    EXPECT_EQ(tr->head.param, kParamSoldierReleased);
    EXPECT_EQ(soldier_work(*tr).type_letter, 'A');
    EXPECT_NEAR(pixels(tr->head.x), x_before_jump, 1);
    EXPECT_EQ(count_param(pool_c(game_state.objects), kPoolCSlots, 252), 0);
}

TEST_F(Mira2Props, ATrooperWhoseShadowSlotWasTakenLeavesItsNewObjectAlone) {
    game_state.flow.players_in_game = 1;
    place_player(0, 60, 128);
    GameObject& t = halted_truck(200);
    random_for(0, 1);
    GameObject* tr = troop_truck_drop_trooper(t);
    ASSERT_NE(tr, nullptr);
    GameObject* sh = find_param(pool_c(game_state.objects), kPoolCSlots, 252);
    ASSERT_NE(sh, nullptr);
    obj_free(*sh);  // gone off the screen, its slot taken by another object
    // The same address now holds a prop, so a bare pointer to the shadow would look valid. The
    // trooper has to notice that the object is no longer its own before it stops or frees it.
    fill_pool(sh, 1);
    run_frames(42);
    EXPECT_EQ(tr->head.param, kParamSoldierReleased);
    EXPECT_EQ(sh->head.param, kParamProp);
    EXPECT_EQ(sh->head.state, kObjActive);
    // The prop's timer is 255 on its first frame and one less on each later one, which gives 214
    // after 42. Another value would mean that its script had been replaced or restarted.
    EXPECT_EQ(sh->anim_timer, 255 - 42 + 1);  // its own script, never the shadow's
}

TEST_F(Mira2Props, AStoppedTruckScrolledOffLeavesAtItsNextTick) {
    GameObject& t = halted_truck(200);
    run_frames(40);  // standing, its waits and ticks going on
    ASSERT_EQ(t.head.state, kObjActive);
    request_rings_reset();
    t.head.x = fixed(464);  // x + 64 = 528
    // The test for leaving is made at the script's ticks, 6 frames apart, so any 6 frames contain
    // one.
    run_frames(6);
    EXPECT_EQ(t.head.state, kObjFree);
    EXPECT_EQ(sounds(), std::vector<int>{245});
}

TEST_F(Mira2Props, ATruckAtTheLeftEdgeLeavesWhenXPlus56IsNegative) {
    GameObject& t = halted_truck(0);
    // The helper leaves the truck in its halt script, so it is put back to driving here.
    obj_script_exec(t, troop_prop_scripts.truck_drive);
    t.head.x = fixed(-56);
    request_rings_reset();
    troop_truck_run(t);
    EXPECT_EQ(t.head.state, kObjActive);
    // The edge is exact: -56 + 56 is 0 and the truck stays, -57 + 56 is -1 and it leaves. Setting
    // x again before the second call cancels any move made by the first.
    t.head.x = fixed(-57);
    troop_truck_run(t);
    EXPECT_EQ(t.head.state, kObjFree);
    EXPECT_EQ(sounds(), std::vector<int>{245});
}

TEST_F(Mira2Props, AHitTruckSoundsAndGoesOnADestroyedOneBurnsFor30Frames) {
    GameObject& t = halted_truck(200);
    request_rings_reset();
    t.head.state = kObjHit;
    // The state on entry picks the branch: a hit goes back to active with sound 47, while a
    // destroyed truck turns into the wreck.
    troop_truck_hit(t);
    EXPECT_EQ(t.head.state, kObjActive);
    EXPECT_EQ(sounds(), std::vector<int>{47});
    request_rings_reset();
    t.head.state = kObjDestroyed;
    troop_truck_hit(t);
    EXPECT_EQ(sounds(), std::vector<int>{245});
    EXPECT_EQ(t.area[0], 0);
    EXPECT_EQ(t.touch_w, 0);
    EXPECT_EQ(t.touch_h, 0);
    // With both handlers on the plain animation step, the truck's own run and hit code is no
    // longer called for the wreck. The empty touch box and the cleared cycle counter go with that.
    EXPECT_EQ(t.handler_active, kHandlerAnimStep);
    EXPECT_EQ(t.handler_other, kHandlerAnimStep);
    EXPECT_EQ(used(game_state.objects.pool_a, kPoolASlots), 3);  // the wreck and two emitters
    run_frames(29);
    EXPECT_EQ(t.head.state, kObjDestroyed);
    EXPECT_EQ(t.head.param, 250);
    run_frame();
    // The freed slot may already hold another object, so the check passes if the slot is free or
    // its param is no longer 250.
    EXPECT_NE(t.head.param == 250 && t.head.state != 0, true);
}

TEST_F(Mira2Props, WithThreePlayersTheStage5TruckTakes275PointsOfDamage) {
    game_state.flow.players_in_game = 3;
    game_state.flow.stage_number = 5;
    troop_spawn(kTroopSpawnTruck, 300, 128);
    // 3 x 50 for the players and 5 x 25 for the stage; the spawn here carries no tag and the
    // points are the same.
    EXPECT_EQ(pool_a_slot(0).hp, 275);
}

}  // namespace
