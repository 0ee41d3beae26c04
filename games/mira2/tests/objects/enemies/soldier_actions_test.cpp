// What soldiers do between decisions: the rifle shot and the burst, the turn
// and the aim, the wading, the stuck soldier's way out or death, the deaths
// by killer and hit side, and the grenade from the throw to its blast.
#include <gtest/gtest.h>

#include "games/mira2/framework/common/helpers.h"
#include "games/mira2/objects/bullets/bullets.h"
#include "games/mira2/objects/bullets/family_work.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/speed_tables.h"
#include "games/mira2/objects/ground_shadows/ground_shadows.h"
#include "games/mira2/objects/segments/enemies.h"
#include "games/mira2/objects/soldiers/soldier_scripts.h"
#include "games/mira2/objects/soldiers/soldier_tables.h"
#include "games/mira2/objects/soldiers/soldiers.h"
#include "games/mira2/tests/objects/enemies/enemies_fixture.h"

namespace {

using namespace mira2;
using namespace mira2_test;

using Mira2SoldierActions = EnemiesTest;

// The first slot of pool A, where a soldier entered into an empty pool lands. The loops below
// clear game_state.objects before they place another, so the new one lands here again.
GameObject& soldier0() { return game_state.objects.pool_a[0]; }
GameObject& pool_b_slot(int i) { return pool_b(game_state.objects)[i]; }

// A type-A soldier from the spawn list at (x, y), its target player 1 at (px, py).
GameObject& placed(int x, int y, int px, int py) {
    // The player goes in before the soldier, because the entry faces the soldier toward its
    // target.
    place_player(0, px, py);
    spawn_point(x, y);
    soldier_enter_a(nullptr);
    // EXPECT does not stop the caller: ASSERT cannot be used in a function that returns a value.
    // If a wall refused the placement, the test would run on with a free slot.
    EXPECT_EQ(soldier0().head.state, kObjActive);
    return soldier0();
}

// One call of soldier_fire for each row, with the timer already run out, so that target class,
// facing and position alone decide whether a bullet appears.
TEST_F(Mira2SoldierActions, TheRifleFiresOnlyAtAFarTargetItFacesInTheCentreBox) {
    struct Case {
        uint8_t target_class;
        bool facing, wading;
        int y;
        bool fires;
    };
    // Class 2 is too near and class 3 just far enough; 255, out of every class, counts as far. The
    // row at y 30 fails by position, since the centre box begins at y 33. Wading does not forbid
    // the shot, it moves the muzzle.
    const Case cases[] = {
        {2, true, false, 128, false}, {3, true, false, 128, true}, {255, true, false, 128, true},
        {3, false, false, 128, false}, {3, true, false, 30, false}, {3, true, true, 128, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        // This also zeroes the bullet limits, so the class A limit has to be set again after it
        // and before the shot.
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        game_state.objects.bullet_limit_a = 20;
        GameObject& o = placed(150, c.y, 300, c.y);
        SoldierWork& w = soldier_work(o);
        // The class is written by hand over whatever the placement left. The real distance of 150
        // pixels therefore plays no part in the outcome.
        w.target_class = c.target_class;
        w.mode = static_cast<uint8_t>((c.facing ? kSoldierFacing : 0) | (c.wading ? kSoldierWading : 0));
        // Directions run over 32 steps with 0 to the right and y growing downward, so 4 is down
        // and to the right.
        w.heading = 4;
        w.fire_timer = 0;
        soldier_fire(o);
        // The timer is reloaded in the refused rows too: a try that fails costs the soldier the
        // same wait as a shot.
        EXPECT_EQ(w.fire_timer, 90);
        GameObject& b = pool_b_slot(0);
        EXPECT_EQ(b.head.state != kObjFree, c.fires);
        if (!c.fires) continue;
        EXPECT_EQ(b.head.param, kParamRifleBullet);
        EXPECT_EQ(b.direction, 4);
        // The muzzle of heading 4: (13, 12), wading (5, 12).
        EXPECT_EQ(pixels(b.head.x), 150 + (c.wading ? 5 : 13));
        EXPECT_EQ(pixels(b.head.y), c.y + 12);
        // The shot is counted against the limit of class A; grenades are counted in class B.
        EXPECT_EQ(game_state.objects.bullet_count_a, 1) << "limited class A";
    }
}

TEST_F(Mira2SoldierActions, TheRifleWaitsItsPeriodAndAFleeingSoldierNeverFires) {
    GameObject& o = placed(150, 128, 300, 128);
    SoldierWork& w = soldier_work(o);
    w.target_class = 5;
    w.mode = kSoldierFacing;
    w.fire_timer = 0;
    int shots = 0;
    // With the timer at 0 the first call fires and reloads 90, and the next 90 calls count down.
    // Shots thus fall on calls 0, 91 and 182, and a fourth would need call 273.
    for (int f = 0; f < 91 * 3; ++f) {
        soldier_fire(o);
        // The bullets themselves are not run here, so none ends and the slots in use equal the
        // shots fired so far.
        shots = used(pool_b(game_state.objects), kPoolBSlots);
    }
    EXPECT_EQ(shots, 3) << "one shot every 91 frames";
    std::memset(pool_b(game_state.objects), 0, sizeof(GameObject) * kPoolBSlots);
    w.mode = kSoldierFacing | kSoldierFleeing;
    w.fire_timer = 0;
    soldier_fire(o);
    // Fleeing is a different refusal from those above: the timer is left at 0 instead of being
    // reloaded.
    EXPECT_EQ(w.fire_timer, 0);
    EXPECT_EQ(used(pool_b(game_state.objects), kPoolBSlots), 0);
}

TEST_F(Mira2SoldierActions, ABurstFiresEvery11FramesFor60FramesOnceFacing) {
    GameObject& o = placed(150, 128, 300, 128);
    SoldierWork& w = soldier_work(o);
    w.heading = 8;
    w.mode = kSoldierBurst;
    // At its reload value, so the first shot of the burst comes a full 11 frames after the start
    // and not at once.
    w.burst_shot_timer = 10;
    soldier_burst(o);
    // The burst bit alone starts nothing. The 60 frames are loaded by the first call that finds
    // the soldier facing its target.
    EXPECT_EQ(w.burst_timer, 0) << "not before it faces the target";
    w.mode |= kSoldierFacing;
    soldier_burst(o);
    EXPECT_EQ(w.burst_timer, 60);
    EXPECT_EQ(w.pose_request, 75);
    // These calls take the timer from 60 to 1. Shots come at 11, 22, 33, 44 and 55, which makes
    // five; the next would fall at 66, past the end of the burst.
    for (int f = 0; f < 59; ++f) soldier_burst(o);
    EXPECT_EQ(used(pool_b(game_state.objects), kPoolBSlots), 5);
    // The burst muzzle of heading 8: (2, 11).
    EXPECT_EQ(pixels(pool_b_slot(0).head.x), 152);
    EXPECT_EQ(pixels(pool_b_slot(0).head.y), 139);
    EXPECT_EQ(pool_b_slot(0).direction, 8);
    EXPECT_NE(w.mode & kSoldierBurst, 0);
    // The call that uses up the last frame closes the burst: it drops the bit, asks for another
    // pose and holds off the next decision for 30 frames.
    soldier_burst(o);
    EXPECT_EQ(w.mode & kSoldierBurst, 0);
    // The soldier entered with direction 0, so 8 shows that its direction has been brought to its
    // heading by the end of the burst.
    EXPECT_EQ(o.direction, 8);
    EXPECT_EQ(w.pose_request, 78);
    EXPECT_EQ(w.think_timer, 30);
}

// The target player at one of the eight points around the soldier at (192, 128).
void target_in_direction(int d) {
    // Indexed by direction / 4, so d should be a multiple of 4 from 0 to 28. Direction 4 gives
    // entry 1 and the point (292, 228), below right; 28 gives entry 7 and (292, 28), above right.
    // It fits only a soldier placed at (192, 128).
    const int dx[8] = {100, 100, 0, -100, -100, -100, 0, 100};
    const int dy[8] = {0, 100, 100, 100, 0, -100, -100, -100};
    place_player(0, 192 + dx[d / 4], 128 + dy[d / 4]);
}

TEST_F(Mira2SoldierActions, TheHeadingTurnsTwoStepsTheShorterWayAndFacesTheTarget) {
    struct Case {
        int target;  // direction of the target
        uint8_t heading, mode;
        uint8_t new_heading;
        bool facing;
    };
    // From heading 0 a target at 28 is 4 steps away downward in number, so the turn wraps to 30. A
    // target at 16 is equally far both ways and also goes to 30. The step from 14 to 12 reaches
    // the target's direction but does not yet set the facing bit; that takes a call that starts
    // out aligned.
    const Case cases[] = {
        {4, 0, 0, 2, false},   {16, 0, 0, 30, false}, {28, 0, 0, 30, false},
        {0, 0, 0, 0, true},    {12, 14, 0, 12, false}, {16, 0, kSoldierFleeing, 0, true},  // the back turned
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        GameObject& o = placed(192, 128, 300, 128);
        // The player is moved after the placement, so the direction has to be worked out anew by
        // the turn and cannot come from the entry.
        target_in_direction(c.target);
        SoldierWork& w = soldier_work(o);
        w.heading = c.heading;
        w.mode = c.mode;
        w.turn_timer = 0;
        w.pose_request = 0;
        // A value that no row expects, so that the 0 checked for the fleeing soldier can only have
        // been written by the turn.
        o.direction = 9;
        soldier_turn(o);
        EXPECT_EQ(w.heading, c.new_heading);
        EXPECT_EQ((w.mode & kSoldierFacing) != 0, c.facing);
        // A new pose is asked for when the heading changed; a soldier already facing right keeps
        // the request it had.
        EXPECT_EQ(w.pose_request, c.facing ? 0 : 68);
        if (c.mode & kSoldierFleeing) { EXPECT_EQ(o.direction, 0) << "a fleeing soldier goes its heading"; }
    }
}

TEST_F(Mira2SoldierActions, TurnAndAimPeriodsDoubleWhileWading) {
    struct Case {
        uint8_t mode;
        uint8_t turn, aim;
    };
    // Wading doubles both periods, while fleeing halves the turn period alone. With both bits the
    // turn is back at 4, and the aim stays at the wading 16.
    const Case cases[] = {{0, 4, 8},
                          {kSoldierWading, 8, 16},
                          {kSoldierFleeing, 2, 8},
                          {kSoldierFleeing | kSoldierWading, 4, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        GameObject& o = placed(192, 128, 300, 128);
        SoldierWork& w = soldier_work(o);
        w.mode = c.mode;
        // Both timers have to be at 0, or the calls would merely count down and the reload values
        // would not show.
        w.turn_timer = w.aim_timer = 0;
        soldier_turn(o);
        soldier_aim(o);
        EXPECT_EQ(w.turn_timer, c.turn);
        EXPECT_EQ(w.aim_timer, c.aim);
    }
}

TEST_F(Mira2SoldierActions, TheAimStepsOneDirectionTowardTheTargetAndItsOffset) {
    struct Case {
        int target;
        int8_t offset;
        uint8_t direction, mode;
        uint8_t new_direction, aim_side;
    };
    // The goal is the target's direction plus the offset, round the circle of 32: target 0 with
    // offset -4 gives 28, so the step from 0 goes down to 31. The side records the way of the
    // step, 0 for up and 255 for down. A soldier already on the goal, or one that stands, changes
    // neither value.
    const Case cases[] = {
        {4, 0, 0, 0, 1, 0},      {28, 0, 0, 0, 31, 255}, {0, 4, 0, 0, 1, 0},
        {0, -4, 0, 0, 31, 255},  {0, 0, 0, 0, 0, 77},    {4, 0, 0, kSoldierStanding, 0, 77},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        GameObject& o = placed(192, 128, 300, 128);
        target_in_direction(c.target);
        SoldierWork& w = soldier_work(o);
        w.mode = c.mode;
        w.aim_offset = c.offset;
        // A marker that is neither 0 nor 255, so an untouched side can be told from a written one.
        w.aim_side = 77;
        w.aim_timer = 0;
        o.direction = c.direction;
        soldier_aim(o);
        EXPECT_EQ(o.direction, c.new_direction);
        EXPECT_EQ(w.aim_side, c.aim_side);
    }
}

TEST_F(Mira2SoldierActions, SecondBankGroundSlowsTheSoldierToHalfAPixelUntilDryLand) {
    GameObject& o = placed(200, 100, 300, 100);
    SoldierWork& w = soldier_work(o);
    // The last argument is the bank. A set cell of bank 1 is ground to wade through, where the
    // same cell in bank 0 would be a wall.
    put_cell(184, 100, 1, 1);  // under the probe (-16, 0)
    soldier_run(o);
    EXPECT_EQ(w.mode & kSoldierWading, kSoldierWading);
    EXPECT_EQ(o.speed_class, 0);
    EXPECT_EQ(w.pose_request, 0) << "the pose script restarted";
    // There is a pose for every second heading, hence heading / 2. The script stands one frame in,
    // because the run that started the pose also took its first frame.
    EXPECT_EQ(o.script, w.script_set->poses[kSetWalkWading][w.heading / 2] + kScriptFrameBytes);
    // The speed is read after a further run with the new class. Velocities are in 1/256 pixel, so
    // 128 is half a pixel a frame.
    soldier_run(o);
    EXPECT_EQ(o.vx, 128) << "class 0, direction 0";
    // With the cell emptied, one run has to undo the wading bit, the slow class and the wading
    // script set together.
    put_cell(184, 100, 0, 0);
    soldier_run(o);
    EXPECT_EQ(w.mode & kSoldierWading, 0);
    EXPECT_EQ(o.speed_class, 8);
    EXPECT_EQ(o.script, w.script_set->poses[kSetWalk][w.heading / 2] + kScriptFrameBytes);
}

TEST_F(Mira2SoldierActions, AProbedWallStopsThatAxisAndAStoppedSoldierDecidesNextFrame) {
    GameObject& o = placed(200, 100, 300, 100);
    SoldierWork& w = soldier_work(o);
    put_cell(192, 100, 1, 0);  // right of the probe centre: probe (-8, 0)
    // The walls are probed when this timer is at 0, so the probe happens in the very next run; 5
    // is its reload.
    w.probe_timer = 0;
    // Not 0 on purpose: a plain countdown would leave 8, so the 0 below shows that the stop itself
    // cleared it.
    w.think_timer = 9;
    soldier_run(o);
    EXPECT_EQ(w.blocked_x, 72);
    EXPECT_EQ(w.blocked_y, 0);
    EXPECT_EQ(w.probe_timer, 5);
    // The soldier was moving along x alone, so losing that axis leaves it with no motion at all.
    EXPECT_EQ(o.vx, 0);
    EXPECT_EQ(w.think_timer, 0) << "standing: decide next frame";
}

TEST_F(Mira2SoldierActions, AStandingSoldierWhileTheStuckCountRunsDiesThrownUp) {
    GameObject& o = placed(200, 100, 300, 100);
    // The count is shared by all soldiers in game_state.enemies, and this death takes one from it.
    game_state.enemies.stuck_kill_count = 3;
    o.vx = o.vy = 0;
    soldier_work(o).think_timer = 0;
    // A return of 0 tells the caller that the soldier died or left and must not be worked on
    // further; 1 lets it go on.
    EXPECT_EQ(soldier_think(o), 0);
    EXPECT_EQ(game_state.enemies.stuck_kill_count, 2);
    EXPECT_EQ(o.head.state, kObjDestroyed);
    // Killer 1 selects the thrown death, and layer 2 is where the body flies until it lands.
    EXPECT_EQ(o.killer, 1);
    EXPECT_EQ(o.layer, 2);
    EXPECT_NE(soldier_work(o).mode & kSoldierDying, 0);
}

TEST_F(Mira2SoldierActions, AStuckSoldierTakesTheFirstOpenWayOut) {
    // The soldier at (200, 98) facing right: every probe point of list 0 is in
    // a wall but the upper ones in the open cell x 176-191, y 80-95; the first
    // of these in the list is (-2, -4) -> 28.
    GameObject& o = placed(200, 98, 300, 98);
    SoldierWork& w = soldier_work(o);
    // The walls come after the placement, which would have been refused among them.
    fill_walls();
    put_cell(176, 80, 0, 0);
    o.direction = 0;
    o.vx = o.vy = 0;
    w.think_timer = 0;
    w.aim_offset = 4;
    // One below the point where fleeing is given up: this decision makes it 4, and both flee bits
    // go.
    w.stuck_count = 3;
    w.mode = kSoldierFleeing | kSoldierFleeWhenFar;
    EXPECT_EQ(soldier_think(o), 1);
    EXPECT_EQ(o.direction, 28);
    EXPECT_EQ(w.aim_offset, 0);
    EXPECT_EQ(w.pose_request, 83);
    EXPECT_EQ(w.stuck_count, 4);
    EXPECT_EQ(w.mode & (kSoldierFleeing | kSoldierFleeWhenFar), 0) << "more than 3 stuck decisions";
    EXPECT_NE(w.mode & kSoldierStanding, 0);
}

TEST_F(Mira2SoldierActions, WithNoWayOutASoldierDiesInTheCentreBoxAndGoesOutside) {
    struct Case {
        int x;
        bool dies;
    };
    // The centre box holds x 1 to 383, so 383 and 384 lie on either side of its edge, and 0 is
    // just outside on the left.
    const Case cases[] = {{200, true}, {383, true}, {384, false}, {0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        // The walls filled for the previous row would otherwise refuse this placement.
        std::memset(plane_a_window, 0, kPlaneWindowBytes);
        GameObject& o = placed(c.x, 100, 300, 100);
        ASSERT_EQ(game_state.objects.enemy_count, 1);
        fill_walls();
        o.vx = o.vy = 0;
        soldier_work(o).think_timer = 0;
        EXPECT_EQ(soldier_think(o), 0);
        EXPECT_EQ(o.head.state, c.dies ? kObjDestroyed : kObjFree);
        // Inside the box the soldier is still counted, as its death has yet to play. Outside it is
        // freed at once and leaves the count in the same call.
        EXPECT_EQ(game_state.objects.enemy_count, c.dies ? 1 : 0);
        if (c.dies) { EXPECT_EQ(o.killer, 1); }
    }
}

TEST_F(Mira2SoldierActions, DeathsFollowTheKillerAndTheSideOfTheHit) {
    struct Case {
        uint8_t killer;
        bool wading;
        uint8_t heading;
        int hit_dx, hit_dy;  // the hit from the soldier
        int entry;           // script set entry
        int index;           // its script
        uint8_t direction, layer;
    };
    // Killer 2 burns with one script whatever the side, with its own version for wading. Killer 0
    // picks a set by heading and wading and uses the side as the index. Killer 1 halves the side:
    // side 5 gives script 2 and direction 2 * 4 = 8. Sides go clockwise from the right, and a hit
    // equally far along both axes counts with x.
    const Case cases[] = {
        {2, false, 0, 0, 0, kSetFlameDeath, 0, 0, 4},
        {2, true, 0, 0, 0, kSetFlameDeathWading, 0, 0, 4},
        {0, false, 0, 10, 0, 12, 0, 0, 4},   // from the right: side 0; set 12 by heading 0
        {0, true, 12, -3, -10, 9, 5, 0, 4},  // above left, more along y: side 5; wading heading 12: set 9
        {0, false, 20, 0, 10, 10, 1, 0, 4},  // below: side 1; heading 20: set 10
        {1, false, 0, 0, 10, kSetThrownDeath, 0, 0, 2},   // side 1: up toward 0
        {1, false, 0, -10, 0, kSetThrownDeath, 1, 4, 2},  // left: side 3
        {1, false, 0, -3, -10, kSetThrownDeath, 2, 8, 2}, // side 5
        {1, false, 0, 10, -10, kSetThrownDeath, 3, 12, 2}, // above right, equal: side 7
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        GameObject& o = placed(200, 100, 300, 100);
        SoldierWork& w = soldier_work(o);
        w.mode = c.wading ? kSoldierWading : 0;
        w.heading = c.heading;
        o.direction = 0;
        o.hit_x = static_cast<int16_t>(200 + c.hit_dx);
        o.hit_y = static_cast<int16_t>(100 + c.hit_dy);
        o.killer = c.killer;
        // With this state obj_run takes the handler for objects that are not active, which is how
        // the hit reaches the soldier.
        o.head.state = kObjDestroyed;
        obj_run(o);  // soldier_hit
        const SoldierScriptSet& set = *w.script_set;
        ScriptPos expected = 0;
        // The entry is either one of the three named sets, each with its own field, or a plain
        // number, which is counted from kSetDeathFirst to find the row of deaths.
        if (c.entry == kSetFlameDeath) expected = set.flame_death;
        else if (c.entry == kSetFlameDeathWading) expected = set.flame_death_wading;
        else if (c.entry == kSetThrownDeath) expected = set.thrown_deaths[c.index];
        else expected = set.deaths[c.entry - kSetDeathFirst][c.index];
        EXPECT_EQ(o.script, expected + kScriptFrameBytes);
        // Both handlers are replaced, so the body plays its script to the end in either state and
        // no soldier logic runs for it again.
        EXPECT_EQ(o.handler_active, kHandlerAnimStep);
        EXPECT_EQ(o.handler_other, kHandlerAnimStep);
        EXPECT_NE(w.mode & kSoldierDying, 0);
        EXPECT_EQ(o.layer, c.layer);
        // The direction matters for a thrown body, which travels along it; the 0 in the other rows
        // is not checked.
        if (c.killer == 1) { EXPECT_EQ(o.direction, c.direction); }
    }
}

TEST_F(Mira2SoldierActions, AHitThatDoesNotKillPutsTheSoldierBackAndADeathEndsIt) {
    GameObject& o = placed(200, 100, 300, 100);
    // The milder state: one run must return the soldier to active with its run handler still in
    // place.
    o.head.state = kObjHit;
    obj_run(o);
    EXPECT_EQ(o.head.state, kObjActive);
    EXPECT_EQ(o.handler_active, enemy_handler(kHandlerSoldierRun));
    soldier_kill(o);
    EXPECT_EQ(o.killer, 1);
    int frames = 0;
    bool landed = false;
    // The bound of 200 frames keeps a death that does not end from hanging the test; the state
    // check after the loop then fails.
    while (o.head.state != kObjFree && frames < 200) {
        run_frame();
        ++frames;
        landed = landed || o.layer == 4;
    }
    EXPECT_TRUE(landed) << "the thrown body comes down on layer 4";
    EXPECT_EQ(o.head.state, kObjFree);
    EXPECT_EQ(game_state.objects.enemy_count, 0);
    EXPECT_EQ(used(pool_c(game_state.objects), kPoolCSlots), 0) << "its shadow ended with it";
}

TEST_F(Mira2SoldierActions, AThrownGrenadeFliesItsArcAndHurtsOnlyDuringTwoBlastFrames) {
    // The target 160 pixels to the right: grenade range 1 (row 5, column 0).
    GameObject& o = placed(192, 128, 352, 128);
    SoldierWork& w = soldier_work(o);
    w.mode = kSoldierThrowing;
    // 255 means that no range has been chosen yet. The run looks it up from the distance, and 160
    // / 32 = 5 gives the row.
    w.throw_range = 255;
    soldier_run(o);
    GameObject& g = pool_b_slot(0);
    ASSERT_EQ(g.head.param, kParamGrenade);
    // The range is kept by both the grenade and its thrower.
    EXPECT_EQ(family_work<GrenadeWork>(g).range, 1);
    EXPECT_EQ(w.throw_range, 1);
    EXPECT_EQ(g.direction, 0);
    EXPECT_EQ(g.attack, 15);
    EXPECT_EQ(g.flags, 0x3d);
    EXPECT_EQ(game_state.objects.bullet_count_b, 1);
    EXPECT_EQ(o.vx, 0);
    EXPECT_EQ(o.script, w.script_set->poses[kSetThrow][0] + kScriptFrameBytes);

    int contact_frames = 0, first_contact = -1, last_contact = -1, blast_frame = -1, throw_done = -1;
    GameObject* mark = nullptr;
    for (int f = 1; f < 200 && g.head.state != kObjFree; ++f) {
        run_frame();
        // The release shows by the grenade changing to the animation handler. Pool C then holds
        // two objects, the soldier's shadow in slot 0 and the grenade's mark in slot 1.
        if (!mark && g.handler_active == kHandlerAnimStep && used(pool_c(game_state.objects), kPoolCSlots) == 2) {
            mark = &pool_c(game_state.objects)[1];
            EXPECT_EQ(mark->head.param, kParamGrenadeMark);
            // The hand offset of direction 0, then 1.5 pixels of the first
            // frame (class 3, speed byte 12) for both.
            EXPECT_EQ(pixels(g.head.x), 192 + 25 + 1);
            // The mark starts at the same x and has moved by the same amount, so it keeps under
            // the grenade.
            EXPECT_EQ(mark->head.x, g.head.x);
            EXPECT_EQ(g.script, grenade_scripts.arcs[1] + kScriptFrameBytes);
        }
        // Caught on the first frame without the throw bit, before the think timer has counted down
        // from 30.
        if (throw_done < 0 && !(w.mode & kSoldierThrowing)) {
            throw_done = f;
            EXPECT_EQ(w.think_timer, 30);
            EXPECT_EQ(w.pose_request, 66);
        }
        // The grenade reaches layer 4 when the blast begins; the contact frames below are measured
        // from here.
        if (blast_frame < 0 && g.layer == 4) {
            blast_frame = f;
            EXPECT_EQ(g.head.state, kObjActive) << "the mark puts the blast back in 128";
            EXPECT_EQ(mark->handler_active, kHandlerAnimStep) << "the mark ends";
        }
        // The grenade can hurt while this bit is clear.
        if (!(g.flags & kObjNoContact)) {
            ++contact_frames;
            if (first_contact < 0) first_contact = f;
            last_contact = f;
        }
    }
    ASSERT_NE(mark, nullptr);
    EXPECT_GT(throw_done, 0);
    ASSERT_GT(blast_frame, 0);
    // The arc of range 1: five stages of 5 frames after the release.
    EXPECT_EQ(contact_frames, 8);
    EXPECT_EQ(first_contact, blast_frame + 6) << "after 2 + 2 + 2 frames";
    EXPECT_EQ(last_contact, blast_frame + 13);
    EXPECT_EQ(g.head.state, kObjFree);
    EXPECT_EQ(game_state.objects.bullet_count_b, 0);
    const std::vector<int> s = sounds();
    EXPECT_EQ(std::count(s.begin(), s.end(), 49), 1);
}

TEST_F(Mira2SoldierActions, AThrowWithNoGrenadeOrNoRangeIsDropped) {
    struct Case {
        int target_dx;
        uint8_t limit_b;
    };
    const Case cases[] = {{160, 0}, {10, 20}};  // no class-B bullet; a target too near
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target_dx);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        GameObject& o = placed(192, 128, 192 + c.target_dx, 128);
        // Set after the placement and the clearing, which leaves 0. The second row has room for a
        // grenade, so there the short distance alone must drop the throw.
        game_state.objects.bullet_limit_b = c.limit_b;
        SoldierWork& w = soldier_work(o);
        w.mode = kSoldierThrowing;
        w.throw_range = 255;
        // Called directly, without a run around it, so nothing but the check can clear the bit or
        // spawn a grenade.
        soldier_throw_check(o);
        EXPECT_EQ(w.mode & kSoldierThrowing, 0);
        EXPECT_EQ(used(pool_b(game_state.objects), kPoolBSlots), 0);
    }
}

TEST_F(Mira2SoldierActions, AGrenadeInTheAirFliesOnWhenItsThrowerDies) {
    GameObject& o = placed(192, 128, 352, 128);
    SoldierWork& w = soldier_work(o);
    w.mode = kSoldierThrowing;
    w.throw_range = 255;
    soldier_run(o);
    GameObject& g = pool_b_slot(0);
    while (g.handler_active != kHandlerAnimStep || used(pool_c(game_state.objects), kPoolCSlots) < 2) run_frame();
    // The thrower dies only after the release, seen by the mark in pool C. From then on the
    // grenade must reach its blast without it.
    o.killer = 0;
    o.head.state = kObjDestroyed;
    bool blasted = false;
    for (int f = 0; f < 100 && g.head.state != kObjFree; ++f) {
        run_frame();
        blasted = blasted || g.layer == 4;
    }
    EXPECT_TRUE(blasted);
}

TEST_F(Mira2SoldierActions, AGrenadeNeverThrownEndsInItsThrowersHand) {
    GameObject& o = placed(192, 128, 352, 128);
    // Spawned directly and not through a throw, so no throwing pose will ever release it.
    ASSERT_EQ(grenade_spawn(o, 2), 1);
    GameObject& g = pool_b_slot(0);
    soldier_kill(o);
    // The grenade outlives its thrower by exactly this many frames; the one after it frees the
    // slot and gives back its place in class B.
    run_frames(kGrenadeHeldFrames);
    EXPECT_EQ(g.head.state, kObjActive);
    run_frames(1);
    EXPECT_EQ(g.head.state, kObjFree);
    EXPECT_EQ(game_state.objects.bullet_count_b, 0);
}

TEST_F(Mira2SoldierActions, ASoldierGoesForAFarPlayerAndShootsAtIt) {
    // Type D 160 pixels left of player 1 (class 5): it walks, turns and fires
    // or bursts, the rifle's first shot 91 frames after its first try.
    place_player(0, 300, 128);
    spawn_point(140, 128);
    // A fixed random word makes the decisions, and so the walk and the shots, the same on each
    // run.
    game_state.random = 0x4d2;
    soldier_enter_d(nullptr);
    GameObject& o = soldier0();
    ASSERT_EQ(o.head.state, kObjActive);
    int shots = 0;
    for (int f = 0; f < 200; ++f) {
        run_frame();
        for (int i = 0; i < kPoolBSlots; ++i) {
            const GameObject& b = pool_b_slot(i);
            // The age picks out a bullet in a single frame of its life, one frame after it was
            // fired, so none is counted twice over the 200 frames.
            if (b.head.state == kObjActive && b.head.param == kParamRifleBullet && b.anim_timer == 1 &&
                family_work<BulletWork>(const_cast<GameObject&>(b)).life == kRifleBulletLife - 1) {
                ++shots;
                const int d = b.direction;
                // Within 4 steps of direction 0 on either side, an eighth of a turn; below 0 the
                // numbers wrap to 28 through 31.
                EXPECT_TRUE(d <= 4 || d >= 28) << "toward the player, direction " << d;
            }
        }
    }
    // Without this the direction check above could pass with no bullet at all.
    EXPECT_GT(shots, 0);
    EXPECT_GT(pixels(o.head.x), 140) << "it went toward the player";
    EXPECT_EQ(o.head.state, kObjActive);
}

}  // namespace
