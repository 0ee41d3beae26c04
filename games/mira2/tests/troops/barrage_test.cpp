// The shell barrage: the list by the random word, shells at x 400 by the
// list's records and delays, the end record, the shell's flight and its
// blast that stops hurting after its third frame.
#include <gtest/gtest.h>

#include "games/mira2/objects/bullets/family_work.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/props/props.h"
#include "games/mira2/objects/props/props_scripts.h"
#include "games/mira2/tests/troops/troops_fixture.h"

namespace {

using namespace mira2;
using namespace mira2_test;

using Mira2Barrage = TroopsTest;

// The barrage's shells in pool A, by their y.
std::vector<int> shell_ys() {
    std::vector<int> ys;
    for (const GameObject& o : game_state.objects.pool_a)
        if (o.head.state != 0 && o.head.param == kParamBarrageShell) ys.push_back(pixels(o.head.y));
    return ys;
}

TEST_F(Mira2Barrage, TheFirstListSendsItsEightShellsSixtyFramesApartAndTheControllerEnds) {
    const int ys[8] = {224, 128, 48, 128, 64, 96, 224, 64};
    const int flights[8] = {15, 40, 20, 45, 20, 45, 45, 40};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(barrage_lists[0][i].flight, flights[i]) << i;
        EXPECT_EQ(barrage_lists[0][i].y, ys[i]) << i;
    }
    game_state.random = 0x0400;  // high byte AND 3 = 0
    troop_spawn(kTroopSpawnBarrage, 100, 100);
    GameObject& c = pool_a_slot(0);
    EXPECT_EQ(c.head.param, 240);
    EXPECT_EQ(game_state.random, 0x0400);  // read, not advanced
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        // Clear the shells so that each frame shows only the newest.
        for (int s = 1; s < kPoolASlots; ++s) game_state.objects.pool_a[s].head.state = kObjFree;
        run_frame();
        const std::vector<int> got = shell_ys();
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0], ys[i]);
        GameObject* s = find_param(game_state.objects.pool_a, kPoolASlots, kParamBarrageShell);
        EXPECT_EQ(pixels(s->head.x), 400 - 8);  // its first frame flown
        if (i < 7) {
            for (int s2 = 1; s2 < kPoolASlots; ++s2) game_state.objects.pool_a[s2].head.state = kObjFree;
            run_frames(59);
            EXPECT_TRUE(shell_ys().empty());
        }
    }
    EXPECT_EQ(c.head.state, kObjActive);
    run_frame();  // the last delay is 1: the end record at once
    EXPECT_EQ(c.head.state, kObjFree);
    EXPECT_EQ(count_param(game_state.objects.pool_a, kPoolASlots, kParamBarrageShell), 1);
}

TEST_F(Mira2Barrage, TheListIsTheLowTwoBitsOfTheRandomHighByte) {
    for (int list = 0; list < 4; ++list) {
        SCOPED_TRACE(list);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        game_state.random = static_cast<uint16_t>((list | 0x24) << 8 | 0x5a);
        troop_spawn(kTroopSpawnBarrage, 100, 100);
        run_frame();
        const std::vector<int> got = shell_ys();
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0], barrage_lists[list][0].y);
        EXPECT_EQ(barrage_lists[list][kBarrageShells].flight, -1);
        EXPECT_EQ(barrage_lists[list][kBarrageShells - 1].delay, 1);
        for (int i = 0; i < kBarrageShells; ++i) {
            EXPECT_EQ(barrage_lists[list][i].x, 400);
            EXPECT_GE(barrage_lists[list][i].flight, 15);
            EXPECT_LE(barrage_lists[list][i].flight, 45);
            if (i < kBarrageShells - 1) { EXPECT_EQ(barrage_lists[list][i].delay, 60); }
        }
    }
}

TEST_F(Mira2Barrage, AnEndRecordNextEndsTheControllerWithoutAnotherShell) {
    troop_spawn(kTroopSpawnBarrage, 100, 100);
    GameObject& c = pool_a_slot(0);
    BarrageWork& w = family_work<BarrageWork>(c);
    w.cursor = kBarrageShells;  // the next record is the end
    run_frame();
    EXPECT_EQ(c.head.state, kObjFree);
    EXPECT_TRUE(shell_ys().empty());
}

TEST_F(Mira2Barrage, AShellFliesItsFramesThenBurstsAndIsHarmlessAfterTwelveFrames) {
    spawn_point(400, 120);
    GameObject* s = barrage_shell_spawn(15);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->attack, 10);
    EXPECT_TRUE(s->flags & kObjNoShotTest);
    run_frames(15);
    EXPECT_EQ(pixels(s->head.x), 400 - 15 * 8);
    request_rings_reset();
    game_state.enemies.explosion_sound_turn = 0;
    run_frame();  // countdown 0: it stands and bursts
    EXPECT_EQ(pixels(s->head.x), 400 - 15 * 8);
    EXPECT_EQ(s->head.state, kObjActive);
    EXPECT_EQ(s->touch_w, 8);
    EXPECT_EQ(s->touch_h, 8);
    EXPECT_EQ(s->handler_active, kHandlerAnimStep);
    EXPECT_EQ(sounds(), std::vector<int>{84});
    EXPECT_FALSE(s->flags & kObjNoContact);
    run_frames(11);  // three frames of 4 hurt
    EXPECT_FALSE(s->flags & kObjNoContact);
    run_frame();
    EXPECT_EQ(s->flags & 0x1c, 0x1c);
    run_frames(47 - 12);
    EXPECT_EQ(s->head.state, kObjActive);
    run_frame();  // 48 frames of blast, then the end
    EXPECT_EQ(s->head.state, kObjFree);
}

TEST_F(Mira2Barrage, TheBlastSoundsTake84And56InTurn) {
    request_rings_reset();
    game_state.enemies.explosion_sound_turn = 0;
    spawn_point(300, 120);
    barrage_shell_spawn(0);
    spawn_point(300, 160);
    barrage_shell_spawn(0);
    run_frame();
    EXPECT_EQ(sounds(), (std::vector<int>{84, 56}));
}

}  // namespace
