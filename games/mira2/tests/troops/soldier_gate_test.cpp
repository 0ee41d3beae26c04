// The soldier gate: arming by the wave table, the window it works in, the
// release script by its height, the runners' places, a full pool, the waits
// between waves and after the last, the runners' rush, dust and companion,
// their turn into soldiers and their deaths; the props and stills.
#include <gtest/gtest.h>

#include "games/mira2/objects/bullets/family_work.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/soldier_gate/gate_scripts.h"
#include "games/mira2/objects/soldier_gate/soldier_gate.h"
#include "games/mira2/objects/soldiers/soldiers.h"
#include "games/mira2/tests/troops/troops_fixture.h"

namespace {

using namespace mira2;
using namespace mira2_test;

using Mira2SoldierGate = TroopsTest;

// The gate is looked up by its param and not by slot. The search gives one gate, so a test should
// have no other in the pool when it calls this.
GameObject& gate(int x, int y, TroopSpawner s = kTroopSpawnGateRight) {
    troop_spawn(s, x, y);
    GameObject* g = find_param(game_state.objects.pool_a, kPoolASlots, kParamGate);
    EXPECT_NE(g, nullptr);
    return *g;
}

// Pool A only: the runners' companions are kept in pool C and are counted apart.
int runners() { return count_param(game_state.objects.pool_a, kPoolASlots, kParamRunner); }

TEST_F(Mira2SoldierGate, AGateArmsWithTheWavesOfItsTableAndWatchesAtOnce) {
    for (int low = 0; low < 4; ++low) {
        SCOPED_TRACE(low);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        GameObject& g = gate(200, 100, low % 2 ? kTroopSpawnGateLeft : kTroopSpawnGateRight);
        EXPECT_EQ(g.layer, 255);
        EXPECT_EQ(g.flags, 0x1f);
        EXPECT_EQ(gate_work(g).facing, low % 2 ? 'L' : 'R');
        EXPECT_EQ(gate_work(g).side, 'C');
        // Bits 2 and 3 are set on purpose to show that only the lowest two choose the entry: low =
        // 1 gives 0x120d, and its last two bits are still 1.
        game_state.random = static_cast<uint16_t>(0x1200 | low | 0x0c);
        gate_arm(g);
        EXPECT_EQ(gate_work(g).waves_left, gate_wave_counts[low]);
        // The watch ran at once: the release script is running.
        EXPECT_EQ(g.handler_active, kHandlerAnimStep);
    }
}

TEST_F(Mira2SoldierGate, AGateOutsideItsWindowStaysSilentAndLeavesOnceLeftOfTheEdge) {
    struct Case {
        int x, y;
        bool releases, removed;
    };
    // The window includes its ends: x from 48 to 335 and y from -96 to 351. One pixel outside, the
    // gate neither releases nor goes away; only a negative x removes it.
    const Case cases[] = {{48, 100, true, false},  {47, 100, false, false}, {335, 100, true, false},
                          {336, 100, false, false}, {200, -96, true, false}, {200, -97, false, false},
                          {200, 351, true, false},  {200, 352, false, false}, {-1, 100, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x * 1000 + c.y);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        GameObject& g = gate(c.x, c.y);
        g.frame_attr = 0xF000;  // height class 15: the visible band's full height
        g.flags |= kObjKeptOffscreen;
        run_frame();
        // The watch hands over to the animation step when it starts a release script, so the
        // handler shows whether a release began.
        EXPECT_EQ(g.handler_active == kHandlerAnimStep, c.releases);
        EXPECT_EQ(g.head.state == kObjFree, c.removed);
    }
}

TEST_F(Mira2SoldierGate, TheReleaseScriptGoesByTheGatesHeightInBandsOf32) {
    struct Case {
        int y, script;
    };
    // Each pair of rows holds the first and last y of one script: -96 to 31 is four bands of 32,
    // 32 to 223 is six, and 224 to 351 is four again.
    const Case cases[] = {{-96, 0}, {31, 0}, {32, 1}, {223, 1}, {224, 2}, {351, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        GameObject& g = gate(200, c.y);
        gate_arm(g);
        // Arming runs the watch at once and the script's first frame with it, so the position is
        // already one frame past the start of the script.
        EXPECT_EQ(g.script, gate_scripts.release[c.script] + kScriptFrameBytes);
    }
}

TEST_F(Mira2SoldierGate, TheFirstRunnerStandsEightAsideAndTheNextFourteenBySide) {
    struct Case {
        int bit;
        uint8_t side;
        int first_dx, next_dx;
    };
    // The first runner and the next stand on opposite sides of the gate: with 'U' at 208 and then
    // 186, with 'D' at 192 and then 214.
    const Case cases[] = {{1, 'U', 8, -14}, {0, 'D', -8, 14}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        GameObject& g = gate(200, 100);
        random_for(c.bit, 1);
        // The first release draws the side and stores it in the gate, and the next one reads it
        // from there. The order of the two calls therefore matters.
        ASSERT_EQ(gate_release_first(g), 1);
        EXPECT_EQ(gate_work(g).side, c.side);
        ASSERT_EQ(gate_release_next(g), 1);
        EXPECT_EQ(gate_work(g).released, 2);
        std::vector<int> xs;
        // The pool is walked in slot order, which is also the order of release here, so the list
        // can be compared with the first offset in front.
        for (const GameObject& o : game_state.objects.pool_a)
            if (o.head.state && o.head.param == kParamRunner) xs.push_back(pixels(o.head.x) - 200);
        EXPECT_EQ(xs, (std::vector<int>{c.first_dx, c.next_dx}));
        EXPECT_EQ(count_param(pool_c(game_state.objects), kPoolCSlots, kParamRunnerCompanion), 2);
        EXPECT_EQ(game_state.objects.enemy_count, 2);
    }
}

TEST_F(Mira2SoldierGate, WithAPoolFullAReleaseMakesNoSoldierAndDoesNotCountIt) {
    for (int which = 0; which < 2; ++which) {
        SCOPED_TRACE(which);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        GameObject& g = gate(200, 100);
        // Each pass starves one half of the pair. Pool A is filled from slot 1 because slot 0
        // holds the gate itself.
        if (which == 0)
            fill_pool(game_state.objects.pool_a, kPoolASlots, 1);
        else
            fill_pool(pool_c(game_state.objects), kPoolCSlots);
        const int companions = count_param(pool_c(game_state.objects), kPoolCSlots, kParamRunnerCompanion);
        EXPECT_EQ(gate_release_first(g), 0);
        // The release is tried again as the script makes it. A failed try must not raise the
        // released count there either.
        gate_release_call(g, gate_scripts.release[0] + kScriptFrameBytes);
        EXPECT_EQ(runners(), 0);
        EXPECT_EQ(gate_work(g).released, 0);
        // A runner and its companion are made together or not at all, so neither pool may gain one
        // when the other is full.
        EXPECT_EQ(count_param(pool_c(game_state.objects), kPoolCSlots, kParamRunnerCompanion), companions);
        EXPECT_EQ(game_state.objects.enemy_count, 0);
    }
}

TEST_F(Mira2SoldierGate, BetweenWavesItWaits60To100FramesAndAfterTheLast300ThenReArms) {
    struct Case {
        int r, wait;
    };
    // The rows are the ends of three ranges in the high byte of the random value: 0 to 3 waits 60
    // frames, 4 to 10 waits 80, and 11 to 15 waits 100.
    const Case cases[] = {{0, 60}, {3, 60}, {4, 80}, {10, 80}, {11, 100}, {15, 100}};
    for (const Case& c : cases) {
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        GameObject& g = gate(200, 100);
        gate_work(g).waves_left = 2;
        game_state.random = static_cast<uint16_t>(c.r << 8);
        gate_wave_end_call(g, 0);
        EXPECT_EQ(gate_work(g).wait, c.wait) << c.r;
        EXPECT_EQ(gate_work(g).done, 0);
        EXPECT_EQ(g.handler_active, troop_id(kTroopGateWatch));
    }
    std::memset(&game_state.objects, 0, sizeof game_state.objects);
    GameObject& g = gate(200, 100);
    // One wave left means that this call ends the last one. That gives the fixed wait of 300
    // whatever the random value, and done stays set until the gate arms again.
    gate_work(g).waves_left = 1;
    gate_wave_end_call(g, 0);
    EXPECT_EQ(gate_work(g).done, 69);
    EXPECT_EQ(gate_work(g).wait, 300);
    game_state.random = 3;  // the next cycle's waves: entry 3
    run_frames(300);
    EXPECT_EQ(g.handler_active, troop_id(kTroopGateWatch));
    EXPECT_EQ(gate_work(g).done, 69);
    // The 300 frames only run the wait down. The next one clears done, draws a new number of waves
    // and starts the first of them, all in a single frame.
    run_frame();
    EXPECT_EQ(gate_work(g).done, 0);
    EXPECT_EQ(gate_work(g).waves_left, gate_wave_counts[3]);
    EXPECT_EQ(g.handler_active, kHandlerAnimStep);  // the first wave of the new cycle
}

TEST_F(Mira2SoldierGate, ARunnerRushes60FramesHiddenCompanionThenBecomesASoldierOfItsCode) {
    struct Case {
        int high;
        uint8_t letter;
    };
    const Case cases[] = {{0, 'A'}, {8, 'B'}, {13, 'C'}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letter);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        place_player(0, 100, 100);
        GameObject& g = gate(200, 100);
        g.handler_active = kHandlerAnimStep;  // the gate itself stays put
        // The high byte picks the type at the release: 0 gives A, 8 gives B and 13 gives C. It is
        // 0 for the rest of the test, yet B and C still come out, so the type is not drawn again
        // when the runner turns.
        game_state.random = static_cast<uint16_t>(c.high << 8);
        ASSERT_EQ(gate_release_next(g), 1);
        GameObject* r = find_param(game_state.objects.pool_a, kPoolASlots, kParamRunner);
        ASSERT_NE(r, nullptr);
        GameObject* comp = find_param(pool_c(game_state.objects), kPoolCSlots, kParamRunnerCompanion);
        ASSERT_NE(comp, nullptr);
        // The score kind follows the type: 1 for A, 2 for B, 3 for C.
        EXPECT_EQ(r->score_kind, c.letter - 'A' + 1);
        EXPECT_EQ(pixels(comp->head.x), pixels(r->head.x) - 16);
        const int x0 = pixels(r->head.x);
        game_state.random = 0;  // even high byte: dust each frame
        run_frame();
        EXPECT_EQ(runner_work(*r).rushing, 83);
        EXPECT_EQ(comp->layer, 255);
        EXPECT_EQ(count_param(game_state.objects.pool_a, kPoolASlots, kParamGateDust), 1);
        // With the frame above this makes 59, so one frame of the rush is left.
        run_frames(58);
        EXPECT_EQ(runner_work(*r).rush_left, 1);
        EXPECT_GT(pixels(r->head.x), x0);  // facing 'R': out to the right
        run_frame();  // the 60th: the rush is over
        EXPECT_EQ(runner_work(*r).rushing, 0);
        // The turn into a soldier comes a little after the rush, so up to 10 frames are allowed
        // for it. The loop stops at the change, before the soldier has moved on.
        for (int f = 0; f < 10 && r->head.param == kParamRunner; ++f) run_frame();
        EXPECT_EQ(r->head.param, kParamSoldierReleased);
        EXPECT_EQ(soldier_work(*r).type_letter, c.letter);
        EXPECT_EQ(count_param(pool_c(game_state.objects), kPoolCSlots, kParamRunnerCompanion), 0);
        EXPECT_EQ(game_state.objects.enemy_count, 1);  // counted once, as the soldier
    }
}

TEST_F(Mira2SoldierGate, ARunnerKilledByKiller2PlaysItsOwnDeathOthersBecomeDyingSoldiers) {
    for (uint8_t killer : {2, 0}) {
        SCOPED_TRACE(killer);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        place_player(0, 100, 100);
        GameObject& g = gate(200, 100);
        ASSERT_EQ(gate_release_next(g), 1);
        GameObject* r = find_param(game_state.objects.pool_a, kPoolASlots, kParamRunner);
        r->killer = killer;
        r->head.state = kObjDestroyed;
        runner_hit(*r);
        // The companion goes in both cases, whether the runner keeps its own death or is turned
        // into a soldier.
        EXPECT_EQ(count_param(pool_c(game_state.objects), kPoolCSlots, kParamRunnerCompanion), 0);
        EXPECT_EQ(r->head.state, kObjDestroyed);
        // The state stays destroyed either way and only the param differs: killer 2 leaves a
        // runner, and 0 gives a soldier that is already dying.
        EXPECT_EQ(r->head.param, killer == 2 ? kParamRunner : kParamSoldierReleased);
    }
}

TEST_F(Mira2SoldierGate, PropsLeaveOnceScrolledPastTheLeftEdgeStillsStay) {
    for (int i = 0; i < kGateProps; ++i) {
        SCOPED_TRACE(i);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        // The spawner is found by adding to the first one, so the prop spawners have to stay
        // consecutive in the enum.
        troop_spawn(static_cast<TroopSpawner>(kTroopSpawnProp1 + i), -64, 100);
        GameObject& p = pool_a_slot(0);
        EXPECT_EQ(p.head.param, 420);
        EXPECT_EQ(p.flags, 0x1f);
        p.frame_attr = 0x1100;
        prop_step(p);
        EXPECT_EQ(p.head.state, kObjActive);
        // -64 was still kept, so the removal starts one pixel further, at -65. The step is called
        // directly, with no scrolling in between.
        p.head.x = fixed(-65);
        prop_step(p);
        EXPECT_EQ(p.head.state, kObjFree);
    }
    for (int i = 0; i < 2; ++i) {
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        troop_spawn(i == 0 ? kTroopSpawnStill1 : kTroopSpawnStill2, 100, 100);
        GameObject& s = pool_a_slot(0);
        EXPECT_EQ(s.head.param, 430);
        EXPECT_EQ(s.layer, 0);
        run_frame();
        // The two stills use neighbouring sprites, the second one being the first plus 1, and take
        // them on their first frame.
        EXPECT_EQ(s.sprite, kSpriteGateStill + i);
    }
}

}  // namespace
