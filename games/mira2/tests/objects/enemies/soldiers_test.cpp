// Foot soldiers: their fixed tables, placement from the spawn list and its
// refusals, the released soldier's wait, the decisions of the four types by
// range class, and the choice of the target.
#include <gtest/gtest.h>

#include "games/mira2/framework/common/helpers.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/speed_tables.h"
#include "games/mira2/objects/ground_shadows/ground_shadows.h"
#include "games/mira2/objects/segments/enemies.h"
#include "games/mira2/objects/soldiers/soldier_scripts.h"
#include "games/mira2/objects/soldiers/soldier_tables.h"
#include "games/mira2/objects/soldiers/soldiers.h"
#include "games/mira2/objects/motion/box_tests.h"
#include "games/mira2/tests/objects/enemies/enemies_fixture.h"

namespace {

using namespace mira2;
using namespace mira2_test;

using Mira2Soldiers = EnemiesTest;

// The first soldier entered into an empty pool lands in slot 0; the release tests use later slots,
// which they claim themselves.
GameObject& slot(int i) { return game_state.objects.pool_a[i]; }

// A soldier set up by hand for the decision tests: moving, deciding now.
GameObject& deciding_soldier(uint8_t letter, int x, int y) {
    GameObject& o = slot(0);
    // Zeroed work memory leaves the think timer at 0, which is what makes the next soldier_think
    // decide. The enemy count, the shadow and the wall probes of a real entry are bypassed.
    std::memset(&o, 0, sizeof o);
    obj_init(o, soldier_kind(letter), kParamSoldierPlaced);
    o.head.x = fixed(x);
    o.head.y = fixed(y);
    // Any motion will do: with vx and vy both 0 the soldier would be treated as stuck and look for
    // a way out instead of deciding.
    o.vx = 1;
    SoldierWork& w = soldier_work(o);
    w.type_letter = letter;
    w.script_set = &soldier_script_set(letter);
    return o;
}

TEST_F(Mira2Soldiers, TheRangeTablesGiveTheirClassesAndNoneOutOfRange) {
    struct Case {
        int dx, dy;
        uint8_t range, grenade;
    };
    // Both distances are cut into steps of 32 pixels without their sign: (31, 31) is still in the
    // first cell and (32, 32) in the next along both axes. The table covers 12 steps across and 8
    // down, so 383 and 255 are the last distances inside. Beyond them the class is 255. The
    // grenade table also gives 255 for cells inside it from which no throw is possible.
    const Case cases[] = {
        {0, 0, 0, 255},     {32, 32, 1, 255},   {31, 31, 0, 255},   {-100, 0, 3, 255},  {0, 128, 4, 0},   {128, 0, 4, 0},
        {160, -40, 5, 1},   {352, 224, 13, 255}, {383, 255, 13, 255}, {288, 0, 9, 5}, {384, 0, 255, 255},
        {0, 256, 255, 255}, {-384, 10, 255, 255}, {320, 192, 12, 255},
    };
    GameObject a{};
    GameObject b{};
    // Far enough from 0 that the offset of -384 still gives a positive x, 116.
    a.head.x = fixed(500);
    a.head.y = fixed(400);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx * 1000 + c.dy);
        b.head.x = fixed(500 + c.dx);
        b.head.y = fixed(400 + c.dy);
        EXPECT_EQ(range_class_lookup(a.head, b.head, soldier_range_table), c.range);
        EXPECT_EQ(range_class_lookup(a.head, b.head, grenade_range_table), c.grenade);
    }
}

TEST_F(Mira2Soldiers, TheCentreBoxIs192AcrossAnd96DownFromTheMiddle) {
    struct Case {
        int x, y;
        bool inside;
    };
    // The edges are excluded: 192 pixels from the middle puts 0 and 384 outside, and 96 pixels
    // puts 32 and 224 outside.
    const Case cases[] = {{192, 128, true}, {1, 128, true},   {0, 128, false},  {383, 128, true},
                          {384, 128, false}, {192, 33, true}, {192, 32, false}, {192, 223, true},
                          {192, 224, false}, {-5, 128, false}};
    GameObject o{};
    for (const Case& c : cases) {
        o.head.x = fixed(c.x);
        o.head.y = fixed(c.y);
        EXPECT_EQ(on_screen_core(o), c.inside) << c.x << " " << c.y;
    }
}

TEST_F(Mira2Soldiers, EveryDecisionRowFillsTheScale) {
    for (int t = 0; t < 4; ++t)
        for (int r = 0; r < kDecisionRows; ++r) {
            int sum = 0;
            // A decision draws a value from 0 to 31 and walks along these weights. A smaller sum
            // would leave some values without a choice, and a larger one would leave weights that
            // no value reaches.
            for (uint8_t w : soldier_decisions[t][r]) sum += w;
            EXPECT_EQ(sum, 32) << t << " " << r;
        }
}

TEST_F(Mira2Soldiers, WayOutsTryTheNearestTurnsFirstAndTheReverseLast) {
    // List 0 as the game holds it, and each record's point that of its new direction.
    const WayOut list0[kWayOuts] = {{-2, 4, 4},    {-2, -4, 28},  {-8, 6, 8},  {-8, -6, 24},
                                    {-14, 4, 12}, {-14, -4, 20}, {-16, 0, 16}};
    // Indexed by the new direction / 4, whatever direction the soldier had before.
    const SoldierOffset point[8] = {{0, 0}, {-2, 4}, {-8, 6}, {-14, 4}, {-16, 0}, {-14, -4}, {-8, -6}, {-2, -4}};
    const int turns[kWayOuts] = {4, -4, 8, -8, 12, -12, 16};
    // The literal list pins the data for direction 0; the loop after it derives all eight lists
    // from the turns and the points.
    for (int i = 0; i < kWayOuts; ++i) {
        EXPECT_EQ(soldier_way_outs[0][i].dx, list0[i].dx) << i;
        EXPECT_EQ(soldier_way_outs[0][i].dy, list0[i].dy) << i;
        EXPECT_EQ(soldier_way_outs[0][i].direction, list0[i].direction) << i;
    }
    for (int k = 0; k < 8; ++k)
        for (int i = 0; i < kWayOuts; ++i) {
            const WayOut& w = soldier_way_outs[k][i];
            // Adding 32 keeps the sum positive before the remainder. For k 0 and a turn of -4 this
            // is 28 % 32 = 28, which takes point 7, (-2, -4).
            const int d = (4 * k + turns[i] + 32) % 32;
            EXPECT_EQ(w.direction, d) << k << " " << i;
            EXPECT_EQ(w.dx, point[d / 4].x) << k << " " << i;
            EXPECT_EQ(w.dy, point[d / 4].y) << k << " " << i;
        }
}

TEST_F(Mira2Soldiers, TheSpawnListPlacesEachTypeFacingItsTarget) {
    struct Case {
        EnemySpawner spawner;
        uint8_t letter, score_kind;
        const SoldierScriptSet* set;
    };
    // Type D has no scripts or score of its own: it shares the set and the score kind of type A
    // and differs in its letter, which selects its decisions.
    const Case cases[] = {{kSpawnSoldierA, 'A', 1, &soldier_scripts_a.set},
                          {kSpawnSoldierB, 'B', 2, &soldier_scripts_b.set},
                          {kSpawnSoldierC, 'C', 3, &soldier_scripts_c.set},
                          {kSpawnSoldierD, 'D', 1, &soldier_scripts_a.set}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letter);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        place_player(0, 300, 128);  // straight to the right: direction 0
        // The tag names the spawn table row that the entry marks as used, checked below as row 9.
        game_state.objects.spawn_tag = 9;
        spawn_point(150, 128);
        SpawnRoutine enter = spawner_lookup(enemy_spawner(c.spawner));
        ASSERT_NE(enter, nullptr);
        enter(nullptr);
        GameObject& o = slot(0);
        const SoldierWork& w = soldier_work(o);
        ASSERT_EQ(o.head.state, kObjActive);
        // A soldier placed from the spawn list carries 931, while one released by another object
        // carries 930.
        EXPECT_EQ(o.head.param, 931);
        EXPECT_EQ(w.type_letter, c.letter);
        EXPECT_EQ(w.script_set.get(), c.set);
        EXPECT_EQ(o.score_kind, c.score_kind);
        EXPECT_EQ(o.attack, 5);
        EXPECT_EQ(o.layer, 4);
        EXPECT_EQ(o.hp, 1);
        EXPECT_EQ(o.touch_w, 10);
        EXPECT_EQ(o.touch_dx, -16);
        EXPECT_EQ(o.shot_w, 16);
        EXPECT_EQ(o.shot_h, 10);
        EXPECT_EQ(o.flags, 0x81);
        EXPECT_EQ(pixels(o.head.x), 150);
        EXPECT_EQ(o.direction, 0);
        EXPECT_EQ(w.heading, 0);
        EXPECT_EQ(o.vx, 256) << "class 2: a pixel a frame";
        EXPECT_EQ(o.vy, 0);
        EXPECT_EQ(w.target.get(), &game_state.players[0].head);
        // No frame has been taken yet: the entry sets the script to its start, and the first run
        // will advance it.
        EXPECT_EQ(o.script, c.set->poses[kSetWalk][0]);
        EXPECT_EQ(game_state.objects.spawn_table[9][1], 1) << "the record never spawns again";
        EXPECT_EQ(game_state.objects.enemy_count, 1);
        EXPECT_EQ(pool_c(game_state.objects)[0].head.param, kParamSoldierShadow);
    }
}

TEST_F(Mira2Soldiers, PlacementGivesUpAtAWallAndLeavesTheSlotFree) {
    struct Case {
        int cell_x, bank;
        bool placed;
    };
    // The soldier at x 200: its probes at x 192 and x 176.
    const Case cases[] = {{192, 0, false}, {176, 0, false}, {192, 1, true}, {160, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell_x * 10 + c.bank);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        // A wall from the previous row would otherwise still stand and could refuse this one.
        std::memset(plane_a_window, 0, kPlaneWindowBytes);
        // Cells are 16 pixels wide. The cell at 192 holds the first probe and the one at 176 the
        // second, while the cell at 160 ends at 175, one pixel short of it. The bank 1 cell lies
        // under a probe as well but is no wall.
        put_cell(c.cell_x, 100, 1, c.bank);
        place_player(0, 300, 100);
        game_state.objects.spawn_tag = 5;
        spawn_point(200, 100);
        GameObject* o = soldier_enter_a_checked(nullptr);
        EXPECT_EQ(o != nullptr, c.placed);
        EXPECT_EQ(slot(0).head.state != kObjFree, c.placed);
        EXPECT_EQ(game_state.objects.enemy_count, c.placed ? 1 : 0);
        // A refused record stays unmarked, so it is not used up by the failure.
        EXPECT_EQ(game_state.objects.spawn_table[5][1], c.placed ? 1 : 0);
        // A refusal must leave no shadow behind without its soldier.
        EXPECT_EQ(used(pool_c(game_state.objects), kPoolCSlots), c.placed ? 1 : 0);
    }
}

TEST_F(Mira2Soldiers, AReleasedSoldierWaitsItsDelayWithoutShotTests) {
    place_player(0, 300, 100);
    GameObject& o = slot(4);
    // A release works on a slot that is already taken and holds the position, direction and delay.
    // These must be written before the spawn call, which keeps them.
    o.head.state = kObjActive;  // the caller's slot
    o.head.x = fixed(120);
    o.head.y = fixed(100);
    o.direction = 21;
    soldier_work(o).entry_delay = 3;
    ASSERT_EQ(soldier_spawn_c(o), 1);
    const SoldierWork& w = soldier_work(o);
    EXPECT_EQ(o.head.param, 930);
    EXPECT_EQ(w.type_letter, 'C');
    // Headings go in steps of two, so the odd direction 21 becomes 20.
    EXPECT_EQ(w.heading, 20);
    EXPECT_EQ(o.handler_active, enemy_handler(kHandlerSoldierWait));
    // The two extra bits, 0x0c, keep the shot tests off while the soldier waits.
    EXPECT_EQ(o.flags, 0x81 | 0x0c);
    EXPECT_EQ(game_state.objects.enemy_count, 1);
    // The handler is checked before each run, so the soldier waits through three full runs. The
    // third hands over to the run handler and removes the extra bits.
    for (int f = 1; f <= 3; ++f) {
        EXPECT_EQ(o.handler_active, enemy_handler(kHandlerSoldierWait)) << f;
        obj_run(o);
    }
    EXPECT_EQ(o.handler_active, enemy_handler(kHandlerSoldierRun));
    EXPECT_EQ(o.flags, 0x81);
}

TEST_F(Mira2Soldiers, AReleaseOrPlacementWithoutAShadowLeavesTheSlotFreeAndUncounted) {
    using Spawn = int (*)(GameObject&);
    const Spawn spawns[] = {soldier_spawn_a, soldier_spawn_b, soldier_spawn_c, soldier_spawn_d};
    place_player(0, 300, 100);
    // With every slot of pool C taken no shadow can be made, and a soldier is not allowed to exist
    // without one.
    for (int i = 0; i < kPoolCSlots; ++i) pool_c(game_state.objects)[i].head.state = kObjActive;
    for (Spawn spawn : spawns) {
        GameObject& o = slot(6);
        // Taken again for each spawn, since the refusal before it freed the slot.
        o.head.state = kObjActive;
        o.head.x = fixed(100);
        o.head.y = fixed(100);
        EXPECT_EQ(spawn(o), 0);
        EXPECT_EQ(o.head.state, kObjFree);
    }
    spawn_point(100, 100);
    EXPECT_EQ(soldier_enter_a_checked(nullptr), nullptr);
    EXPECT_EQ(slot(0).head.state, kObjFree);
    // Covers both paths: neither the four releases nor the placement may leave a soldier in the
    // count.
    EXPECT_EQ(game_state.objects.enemy_count, 0);
}

TEST_F(Mira2Soldiers, EachTypeDecidesByItsTableAndTheTargetsClass) {
    struct Case {
        uint8_t letter;
        int dx, dy;     // the target from the soldier at (192, 128)
        int v;          // the random value 0-31 of the decision
        uint8_t aim_side;
        int offset;     // aim_offset
        uint8_t mode;   // the bits of flee-when-far, throw, burst
        // Rows that omit it get 128, inside the centre box. The values 20 and 240 lie outside its
        // range of 33 to 223, where a drawn throw or burst is dropped.
        int soldier_y = 128;
    };
    // The six weights stand for offset 0, 4, 8, 12 with flee-when-far, throw and burst. The value
    // is counted along them: for B in class 4, with 0 10 8 0 6 8, values 0-9 give 4, 10-17 give 8,
    // 18-23 a throw and 24-31 a burst. The aim side gives the sign, 0 for minus and 255 for plus.
    const Case cases[] = {
        {'A', 10, 0, 19, 0, -8, 0},                     // class 0: 0 0 20 | 12
        {'A', 10, 0, 20, 0, -12, kSoldierFleeWhenFar},
        {'A', 10, 0, 20, 255, 12, kSoldierFleeWhenFar},
        {'D', 10, 0, 11, 0, -4, 0},                     // class 0: 0 12 | 20
        {'D', 10, 0, 12, 255, 8, 0},
        {'C', 100, 0, 25, 0, -12, kSoldierFleeWhenFar}, // class 3: 0 6 14 6 0 | 6
        {'C', 100, 0, 26, 0, 0, kSoldierBurst},
        {'B', 130, 0, 17, 0, -8, 0},                    // class 4: 0 10 8 0 | 6 8
        {'B', 130, 0, 18, 0, 0, kSoldierThrowing},
        {'B', 130, 0, 24, 0, 0, kSoldierBurst},
        {'A', 370, 230, 7, 0, 0, 0},                    // class 13: 8 | 0 0 0 24 0
        {'A', 370, 230, 8, 0, 0, kSoldierThrowing},
        {'A', 370, 230, 8, 0, 0, 0, 20},                // off the centre box: no throw
        {'A', 400, 0, 8, 0, 0, kSoldierThrowing},       // out of every class: as class 13
        {'A', 400, 0, 7, 0, 0, 0},
        {'C', 100, 0, 26, 0, 0, 0, 240},                // no burst off the centre box
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, static_cast<char>(c.letter)) + " " + std::to_string(c.dx) + " v " +
                     std::to_string(c.v));
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        // The player moves with the soldier's y, so the distance and its class stay the same in
        // the rows off the centre box.
        place_player(0, 192 + c.dx, c.soldier_y + c.dy);
        GameObject& o = deciding_soldier(c.letter, 192, c.soldier_y);
        SoldierWork& w = soldier_work(o);
        w.aim_side = c.aim_side;
        // A marker: a throw must reset it to 255, meaning a range still to be looked up, and other
        // decisions must leave it alone.
        w.throw_range = 7;
        // With one player in play the other two share class 255, and that tie is what costs the
        // extra random step.
        random_for(c.v, 2);  // the target choice takes a step, the decision the next
        EXPECT_EQ(soldier_think(o), 1);
        EXPECT_EQ(w.target.get(), &game_state.players[0].head);
        EXPECT_EQ(w.think_timer, 15);
        EXPECT_EQ(w.aim_offset, c.offset);
        EXPECT_EQ(w.mode & (kSoldierFleeWhenFar | kSoldierThrowing | kSoldierBurst), c.mode);
        EXPECT_EQ(w.throw_range, c.mode == kSoldierThrowing ? 255 : 7);
        if (c.mode == kSoldierBurst) { EXPECT_EQ(w.burst_shot_timer, 10); }
    }
}

TEST_F(Mira2Soldiers, TheNearestPlayerIsTheTargetUnlessTwoShareAClass) {
    // The soldier at (100, 100); the players' classes by distance.
    struct Case {
        int x[3];            // 0: not in play
        uint8_t classes[3];  // their range classes
        int target;          // 1-3, or 0 for pick_target_player's choice
        int advances;        // steps of the random word before the decision's
    };
    // The class is the distance / 32: from x 100, 260 is 160 pixels away and gives 5, 170 gives 2
    // and 360 gives 8. Any two equal classes hand the choice to pick_target_player, even if a
    // single player stands nearer than both.
    const Case cases[] = {
        {{260, 170, 360}, {5, 2, 8}, 2, 0},
        {{110, 0, 0}, {0, 255, 255}, 0, 1},  // two equal: the absent ones
        {{200, 200, 300}, {3, 3, 6}, 0, 1},
        {{0, 0, 0}, {255, 255, 255}, 0, 1},  // nobody: the default target, class 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        std::memset(&game_state.players, 0, sizeof game_state.players);
        for (int i = 0; i < 3; ++i)
            if (c.x[i] != 0) place_player(i, c.x[i], 100);
        GameObject& o = deciding_soldier('A', 100, 100);
        SoldierWork& w = soldier_work(o);
        game_state.random = 0x1234;
        const ObjectHead* expected = c.target != 0 ? &game_state.players[c.target - 1].head : nullptr;
        // The pick draws from the random word, so it is asked here with the same seed that
        // soldier_think will see, and the seed is then put back.
        if (c.advances != 0) {
            expected = pick_target_player();
            game_state.random = 0x1234;
        }
        uint16_t after = 0x1234;
        // One step more than the row names: the last is the decision's own draw.
        for (int k = 0; k <= c.advances; ++k) {
            game_state.random = after;
            rand_next();
            after = game_state.random;
        }
        game_state.random = 0x1234;
        soldier_think(o);
        EXPECT_EQ(w.target.get(), expected);
        // Stays 0 if the pick is none of the three player heads, as for the default target.
        uint8_t expected_class = 0;
        for (int i = 0; i < 3; ++i)
            if (expected == &game_state.players[i].head) expected_class = c.classes[i];
        EXPECT_EQ(w.target_class, expected_class);
        EXPECT_EQ(game_state.random, after);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(w.player_class[i], c.classes[i]) << i;
    }
}

TEST_F(Mira2Soldiers, ADecisionComesOnlyEvery16FramesAndNotDuringAThrowOrBurst) {
    place_player(0, 300, 100);
    GameObject& o = deciding_soldier('A', 100, 100);
    SoldierWork& w = soldier_work(o);
    int decisions = 0;
    for (int f = 0; f < 48; ++f) {
        // A decision draws from the random word, so a changed word is taken as the sign of one. A
        // decision loads 15, which puts them on calls 0, 16 and 32 of the 48.
        const uint16_t before = game_state.random;
        soldier_think(o);
        decisions += game_state.random != before;
        // A drawn throw or burst would hold back the later decisions, and flee-when-far would turn
        // into fleeing, so these bits are removed after each call.
        w.mode &= static_cast<uint8_t>(~(kSoldierThrowing | kSoldierBurst | kSoldierFleeWhenFar));
    }
    EXPECT_EQ(decisions, 3);
    w.think_timer = 0;
    w.mode = kSoldierBurst;
    const uint16_t before = game_state.random;
    EXPECT_EQ(soldier_think(o), 1);
    EXPECT_EQ(game_state.random, before);
    // The timer is not reloaded during a burst, and the soldier still reports 1, able to go on.
    EXPECT_EQ(w.think_timer, 0);
}

TEST_F(Mira2Soldiers, AFarTargetMakesASoldierThatMayFleeFlee) {
    place_player(0, 300, 100);  // class 6
    GameObject& o = deciding_soldier('A', 100, 100);
    SoldierWork& w = soldier_work(o);
    // The target is 200 pixels away, and with this bit already set the decision turns into
    // fleeing. The stuck count and the offset are given values so that their clearing shows.
    w.mode = kSoldierFleeWhenFar;
    w.stuck_count = 2;
    w.aim_offset = 8;
    EXPECT_EQ(soldier_think(o), 1);
    EXPECT_EQ(w.mode & kSoldierFleeing, kSoldierFleeing);
    EXPECT_EQ(w.stuck_count, 0);
    EXPECT_EQ(w.aim_offset, 0);
    // A fleeing soldier decides nothing more.
    w.think_timer = 0;
    // The timer has been put back to 0, so the fleeing bit is what keeps this call from drawing.
    const uint16_t before = game_state.random;
    EXPECT_EQ(soldier_think(o), 1);
    EXPECT_EQ(game_state.random, before);
}

}  // namespace
