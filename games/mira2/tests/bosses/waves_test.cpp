// The gunner-wave controllers: the looks at the child words and the refill
// of a lost gunner, the hatch controller's quota of ten, the edge
// controller's three empty looks and its refusals, the column controller on
// the screen, the boss controller's start and its destruction of its live
// gunners, the releases by depth, and the two position tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>

#include "console/kernel/memory.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/waves/gunners.h"
#include "games/mira2/tests/bosses/waves_fixture.h"
#include "games/mira2/tests/support/wave_tables_use.h"

namespace {

using namespace mira2;
using namespace mira2_test;

using Mira2Waves = WavesTest;

constexpr uint32_t id(uint32_t i) { return waves_bosses_id(i); }

const WaveRoutine test_routines[] = {noting_routine<0>, noting_routine<1>, noting_routine<2>, noting_routine<3>,
                                     noting_routine<4>};
const WaveList test_lists[kWaveLists] = {
    {20, {id(0), id(1), id(2), id(3), id(4)}},  // hatch
    {4, {id(1)}},                               // edges 1-4
    {4, {id(2)}},
    {4, {id(3)}},
    {4, {id(4)}},
    {16, {id(0), id(1), id(2), id(3)}},  // boss
    {12, {id(0), id(1), id(2)}},         // column a
    {8, {id(3), id(4)}},                 // column b
};
const WaveTables test_tables = {test_routines, 5, test_lists, kWaveLists};

int16_t x_of(const GameObject& o) { return pixels(o.head.x); }

// Frames until the routine has been called `n` times in all, or -1.
int frames_until_calls(size_t n, int limit) {
    for (int f = 1; f <= limit; ++f) {
        run_frame();
        if (g_wave_calls.size() >= n) return f;
    }
    return -1;
}

uint32_t address_of(GameObject& o) { return console::Ref32<GameObject>(&o).raw(); }

TEST_F(Mira2Waves, TheHatchControllerReleasesTenOverItsLifeThenEnds) {
    wave_tables_use(&test_tables);
    spawn_point(200, 100);
    GameObject* c = wave_hatch_new();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->head.param, kParamWaveHatch);
    EXPECT_EQ(wave_work(*c).wave_left, 10);
    // Nobody fills the words: every 20-frame look finds the top word empty
    // (the words above a refill are cleared by the next look).
    run_frames(400);
    ASSERT_EQ(g_wave_calls.size(), 10u);
    for (const WaveCall& call : g_wave_calls) {
        EXPECT_EQ(call.x, 200);
        EXPECT_EQ(call.y, 100);
        EXPECT_EQ(call.routine, 0);  // the top word takes the list's first entry
        EXPECT_EQ(call.word, &wave_work(*c).child[4]);
    }
    EXPECT_EQ(c->head.state, kObjFree);
}

TEST_F(Mira2Waves, AListEntryOutsideTheRoutineTableCallsNothingAndCountsNothing) {
    struct Case {
        const char* what;
        uint32_t id;
    };
    const Case cases[] = {
        {"past the routine table", id(5)},
        {"an id of another segment", routine_id(kSegmentEnemies, 0)},
        {"past the segments", routine_id(kRoutineSegments, 0)},
        {"every bit set", 0xFFFFFFFFu},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        g_wave_calls.clear();
        // The hatch list's first entry, the one its top word takes, is damaged.
        WaveList lists[kWaveLists];
        std::copy(std::begin(test_lists), std::end(test_lists), lists);
        lists[kWaveListHatch].routines[0] = k.id;
        const WaveTables tables = {test_routines, 5, lists, kWaveLists};
        wave_tables_use(&tables);
        spawn_point(200, 100);
        GameObject* c = wave_hatch_new();
        ASSERT_NE(c, nullptr);
        WaveWork& w = wave_work(*c);
        // The script's first frame, then ten looks 20 frames apart: each finds
        // the top word empty and calls nothing.
        run_frames(1 + 10 * 20);
        EXPECT_TRUE(g_wave_calls.empty());
        EXPECT_EQ(w.child[4], 0u) << "no gunner fills the word";
        EXPECT_EQ(game_state.objects.enemy_count, 0) << "no enemy counted in";
        for (const GameObject& o : game_state.objects.pool_a)
            if (&o != c) { EXPECT_EQ(o.head.state, kObjFree) << "nothing made"; }
        // Each look still spends one of the quota, as a refused release does,
        // so the controller ends.
        EXPECT_EQ(w.wave_left, 0);
        run_frames(20);
        EXPECT_EQ(c->head.state, kObjFree);
        EXPECT_TRUE(g_wave_calls.empty());
        wave_tables_use(nullptr);
    }
}

TEST_F(Mira2Waves, ALostGunnerIsReplacedWithinTwoLooks) {
    wave_tables_use(&test_tables);
    spawn_point(200, 100);
    GameObject* c = wave_hatch_new();
    ASSERT_NE(c, nullptr);
    WaveWork& w = wave_work(*c);
    GameObject& gunners = game_state.objects.pool_a[10];
    // Five live gunners keep their words full every frame.
    auto keep_alive = [&](int words) {
        for (int k = 0; k < words; ++k) w.child[k] = address_of((&gunners)[k]);
    };
    for (int f = 0; f < 100; ++f) {
        keep_alive(5);
        run_frame();
    }
    EXPECT_TRUE(g_wave_calls.empty());
    // The gunner of word 3 dies: the next look clears the full words from
    // the top down to the empty one and fills it.
    int frames = 0;
    for (; frames < 41 && g_wave_calls.empty(); ++frames) {
        keep_alive(5);
        w.child[2] = 0;
        run_frame();
    }
    ASSERT_EQ(g_wave_calls.size(), 1u);
    EXPECT_LE(frames, 40);
    EXPECT_EQ(g_wave_calls[0].word, &w.child[2]);
    EXPECT_EQ(g_wave_calls[0].routine, 2);  // entry count - k = 5 - 3
    EXPECT_EQ(w.wave_left, 9);
}

TEST_F(Mira2Waves, AnEdgeControllerReleasesAfterThreeEmptyLooksOffScreenAndClearOfPlayers) {
    struct Case {
        int x, y;           // the controller
        int player_x;       // -1: nobody in play
        bool released;
    };
    const Case cases[] = {
        {400, 100, -1, true},   // beyond the right edge, nobody near
        {300, 100, -1, false},  // on the screen
        {400, 300, -1, false},  // below the screen: released (off screen)
        {400, 100, 341, false}, // a player 59 px to its left
        {400, 100, 340, true},  // 60 px to its left
        {400, 100, 500, false}, // a player to its right
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.x << "," << k.y << " player " << k.player_x);
        std::memset(game_state.objects.pool_a, 0, sizeof game_state.objects.pool_a);
        std::memset(game_state.flow.continue_state, 0, 3);
        g_wave_calls.clear();
        wave_tables_use(&test_tables);
        if (k.player_x >= 0) {
            place_player(0, k.player_x, 100);
            game_state.flow.continue_state[0] = kContinueInPlay;
        }
        spawn_point(k.x, k.y);
        wave_edge_1(nullptr);
        GameObject& c = game_state.objects.pool_a[0];
        ASSERT_EQ(c.head.state, kObjActive);
        WaveWork& w = wave_work(c);
        // Two empty looks: nothing yet, nothing spent.
        run_frames(1 + 2 * 20);
        EXPECT_EQ(w.wave_left, 255);
        EXPECT_TRUE(g_wave_calls.empty());
        // The third: released or refused, one gunner spent either way, the
        // word marked.
        run_frames(20);
        EXPECT_EQ(w.wave_left, 254);
        EXPECT_EQ(w.child[0], kWaveSpawnMark);
        const bool below = k.y == 300;
        EXPECT_EQ(!g_wave_calls.empty(), k.released || below);
        if (!g_wave_calls.empty()) {
            EXPECT_EQ(g_wave_calls[0].routine, 1);
            EXPECT_EQ(g_wave_calls[0].x, k.x);
        }
    }
}

TEST_F(Mira2Waves, EdgeControllersStandAtTheirPointsAndLeaveOnTheLeft) {
    wave_tables_use(&test_tables);
    const struct {
        void (*make)(const uint8_t*);
        int y;
    } cases[] = {{wave_edge_1, 150}, {wave_edge_2, 96}, {wave_edge_3, 150}, {wave_edge_4, 96}};
    for (const auto& k : cases) {
        std::memset(game_state.objects.pool_a, 0, sizeof game_state.objects.pool_a);
        spawn_point(420, 150);
        k.make(nullptr);
        GameObject& c = game_state.objects.pool_a[0];
        EXPECT_EQ(c.head.param, kParamWaveEdge);
        EXPECT_EQ(x_of(c), 420);
        EXPECT_EQ(pixels(c.head.y), k.y);
        c.head.x = fixed(-1);
        run_frame();
        EXPECT_EQ(c.head.state, kObjFree);
    }
}

TEST_F(Mira2Waves, AnEdgeControllerNearTheLeftWaitsForItsGunnerThenEnds) {
    wave_tables_use(&test_tables);
    spawn_point(95, 100);
    wave_edge_1(nullptr);
    GameObject& c = game_state.objects.pool_a[0];
    WaveWork& w = wave_work(c);
    w.child[0] = 0x1234;  // a live gunner's word
    run_frames(21);
    EXPECT_EQ(c.head.state, kObjActive);  // waiting, one frame at a time
    w.child[0] = 0;
    run_frames(2);
    EXPECT_EQ(c.head.state, kObjFree);
    EXPECT_TRUE(g_wave_calls.empty());
}

TEST_F(Mira2Waves, AColumnControllerOnTheScreenSpendsItsQuotaReleasingNothing) {
    wave_tables_use(&test_tables);
    spawn_point(100, 300);  // column a at (144, 44): on the screen
    GameObject& c = game_state.objects.pool_a[3];
    wave_column_a(c);
    EXPECT_EQ(c.head.param, kParamWaveColumnA);
    EXPECT_EQ(x_of(c), 144);
    EXPECT_EQ(pixels(c.head.y), 44);
    WaveWork& w = wave_work(c);
    EXPECT_EQ(w.wave_active, 2);
    EXPECT_EQ(w.wave_slots, 8);
    EXPECT_EQ(w.wave_depth, 272);
    w.wave_left = 3;
    run_frames(400);
    EXPECT_TRUE(g_wave_calls.empty());
    EXPECT_EQ(w.wave_left, 0);
    EXPECT_EQ(c.head.state, kObjFree);  // spent, marks cleared, ended
}

TEST_F(Mira2Waves, ColumnControllersOffTheScreenFillTheirWordsInListOrder) {
    wave_tables_use(&test_tables);
    spawn_point(400, 300);
    GameObject& a = game_state.objects.pool_a[0];
    GameObject& b = game_state.objects.pool_a[1];
    wave_column_a(a);  // (444, 44), two words
    wave_column_b(b);  // (444, 604), one word
    EXPECT_EQ(pixels(b.head.y), 604);
    EXPECT_EQ(wave_work(b).wave_slots, 4);
    EXPECT_EQ(wave_work(b).wave_depth, 240);
    run_frames(21);
    ASSERT_EQ(g_wave_calls.size(), 2u);
    EXPECT_EQ(g_wave_calls[0].routine, 0);  // a: word 2, first entry
    EXPECT_EQ(g_wave_calls[0].word, &wave_work(a).child[1]);
    EXPECT_EQ(g_wave_calls[1].routine, 3);  // b: word 1, its first entry
    EXPECT_EQ(g_wave_calls[1].y, 604);
}

TEST_F(Mira2Waves, TheBossControllerWaitsForItsStartThenDestroysItsGunnersWhenSwitchedOff) {
    wave_tables_use(&test_tables);
    GameObject* c = wave_boss_new();
    ASSERT_NE(c, nullptr);
    c->head.x = fixed(300);
    c->head.y = fixed(120);
    run_frames(200);
    EXPECT_TRUE(g_wave_calls.empty());
    WaveWork& w = wave_work(*c);
    w.wave_start = 0x88;
    EXPECT_EQ(frames_until_calls(1, 61), 61);  // the start seen, then a 60-frame look
    EXPECT_EQ(g_wave_calls[0].routine, 0);
    // A live gunner, one already hit, a spawn mark and a word inside a slot
    // (no slot's address) in the boss list's four words.
    GameObject& g1 = game_state.objects.pool_a[20];
    GameObject& hit = game_state.objects.pool_a[22];
    for (GameObject* g : {&g1, &hit}) {
        g->head.state = kObjActive;
        g->head.param = kParamGunner;
        g->handler_active = g->handler_other = kHandlerAnimStep;
        g->flags = kObjKeptOffscreen;
        g->anim_timer = 200;
    }
    hit.head.state = kObjHit;
    GameObject& inside = game_state.objects.pool_a[23];
    inside = g1;
    w.child[3] = address_of(g1);
    w.child[2] = address_of(hit);
    w.child[1] = kWaveSpawnMark;
    w.child[0] = address_of(inside) + 4;
    w.wave_active = 0;
    run_frames(60);
    EXPECT_EQ(g1.head.state, kObjDestroyed);
    EXPECT_EQ(g1.killer, 1);
    EXPECT_EQ(inside.head.state, kObjActive);
    EXPECT_EQ(hit.head.state, kObjHit);
    EXPECT_EQ(hit.killer, 0);
    for (uint32_t word : w.child) EXPECT_EQ(word, 0u);
    run_frames(4);  // the next release look finds nothing: the controller ends
    EXPECT_EQ(c->head.state, kObjFree);
}

TEST_F(Mira2Waves, ColumnReleasesDestroyOnlyGunnersBeyondTheirDepth) {
    struct Case {
        bool below;  // column a (below its depth) or b (above)
        int gunner_y;
        bool destroyed;
    };
    // Column a at y 44, depth 272: (gunner y - 44) unsigned above 272; a
    // gunner above the controller wraps and counts as beyond. Column b at
    // y 604, depth 240: (604 - gunner y) unsigned above 240.
    const Case cases[] = {{true, 316, false}, {true, 317, true}, {true, 43, true}, {true, 100, false},
                          {false, 364, false}, {false, 363, true}, {false, 605, true}, {false, 500, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.below << " " << k.gunner_y);
        std::memset(game_state.objects.pool_a, 0, sizeof game_state.objects.pool_a);
        wave_tables_use(&test_tables);
        spawn_point(400, 300);
        GameObject& c = game_state.objects.pool_a[0];
        if (k.below)
            wave_column_a(c);
        else
            wave_column_b(c);
        GameObject& g = game_state.objects.pool_a[5];
        g.head.state = kObjActive;
        g.head.param = kParamGunner;
        g.head.y = fixed(k.gunner_y);
        g.handler_active = kHandlerAnimStep;
        g.anim_timer = 200;
        g.flags = kObjKeptOffscreen;
        WaveWork& w = wave_work(c);
        w.child[0] = address_of(g);
        w.wave_active = 0;
        run_frames(21);
        EXPECT_EQ(g.head.state, k.destroyed ? kObjDestroyed : kObjActive);
        EXPECT_EQ(w.child[0], 0u);
    }
}

TEST_F(Mira2Waves, ThePositionTests) {
    struct Case {
        int x, y;
        bool on_screen;
    };
    const Case screen[] = {{0, 0, true},    {383, 255, true}, {384, 10, false},
                           {-1, 10, false}, {10, 256, false}, {10, -1, false}};
    for (const Case& k : screen) {
        GameObject o{};
        o.head.x = fixed(k.x);
        o.head.y = fixed(k.y);
        EXPECT_EQ(on_screen_full(o), k.on_screen) << k.x << "," << k.y;
    }
    struct Near {
        int player_x;
        uint8_t continue_state;
        bool clear;
    };
    // Object at x 200, distance 60: a player less than 60 px to its left or
    // anywhere to its right stands within; players never joined are ignored.
    const Near near[] = {{140, kContinueInPlay, true}, {141, kContinueInPlay, false}, {260, kContinueWaiting, false},
                         {150, kContinueNever, true},  {0, kContinueOut, true}};
    for (const Near& k : near) {
        game_state.flow.continue_state[1] = k.continue_state;
        game_state.players[1].head.x = fixed(k.player_x);
        GameObject o{};
        o.head.x = fixed(200);
        EXPECT_EQ(no_player_within(o, 60), k.clear) << k.player_x;
    }
}

}  // namespace
