// The rocket gunners: making one with and without a controller's word and
// with pool C full, the facing arc, a target outside it never fired at, the
// full count with no distance, leaving when a player comes near, the child
// word kept and cleared, deaths by the side of the blow, a boss controller
// releasing real gunners.
#include <gtest/gtest.h>

#include "console/kernel/memory.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/waves/gunner_scripts.h"
#include "games/mira2/objects/waves/gunners.h"
#include "games/mira2/tests/bosses/waves_fixture.h"

namespace {

using namespace mira2;
using namespace mira2_test;

using Mira2Gunners = WavesTest;

int count_param(const GameObject* pool, int slots, int16_t param) {
    int n = 0;
    for (int i = 0; i < slots; ++i) n += pool[i].head.state != 0 && pool[i].head.param == param;
    return n;
}

// Frames run with the sound ring drained after each; the shots heard (two
// sound 36 requests a shot).
int shots_over(int frames) {
    int heard = 0;
    for (int f = 0; f < frames; ++f) {
        run_frame();
        for (int s : sounds()) heard += s == 36;
        request_rings_reset();
    }
    return heard / 2;
}

GameObject* first_gunner() {
    for (GameObject& o : game_state.objects.pool_a)
        if (o.head.state != 0 && o.head.param == kParamGunner) return &o;
    return nullptr;
}

TEST_F(Mira2Gunners, TheFacingArcTakesDirections12To20Only) {
    for (int d = 0; d < 32; ++d) {
        const uint8_t want = d >= 12 && d <= 14 ? 14 : d == 15 ? 15 : d == 16 ? 16 : d == 17 ? 17
                           : d >= 18 && d <= 20 ? 18 : kNoFacing;
        EXPECT_EQ(gunner_facing_of(d), want) << d;
    }
}

TEST_F(Mira2Gunners, AGunnerComesWithItsShadowOrNotAtAll) {
    spawn_point(300, 100);
    game_state.objects.spawn_tag = 7;
    spawn_gunner_6(nullptr);  // from the spawn list: its record marked present
    GameObject* g = first_gunner();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(game_state.objects.spawn_table[7][1], 1);
    GameObject* shadow = gunner_work(*g).shadow.get();
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->head.param, kParamGunnerShadow);
    EXPECT_EQ(pixels(shadow->head.x), 300 - 22);
    EXPECT_EQ(gunner_work(*g).distance, 96);
    EXPECT_EQ(gunner_work(*g).preset, 255);
    // For a controller: the spawn id cleared.
    uint32_t& word = wave_work(game_state.objects.pool_a[39]).child[0];  // a word of the work block
    game_state.objects.spawn_tag = 9;
    spawn_gunner_7(&word);
    EXPECT_EQ(game_state.objects.spawn_table[9][1], 0);
    // Pool C full: nothing at all.
    for (int i = 0; i < kPoolCSlots; ++i) pool_c(game_state.objects)[i].head.state = kObjActive;
    const int before = used(game_state.objects.pool_a, kPoolASlots);
    spawn_gunner_8(&word);
    EXPECT_EQ(used(game_state.objects.pool_a, kPoolASlots), before);
}

TEST_F(Mira2Gunners, TheVariantsCarryTheirValues) {
    struct Case {
        void (*spawn)(uint32_t*);
        int16_t distance;
        uint8_t speed;
        uint8_t flags, layer;
    };
    const Case cases[] = {
        {spawn_gunner_1, 60, 16, 0x1b, 3},  {spawn_gunner_4, 60, 16, 0x1b, 3},  {spawn_gunner_10, 96, 16, 0x1d, 3},
        {spawn_gunner_11, 0, 8, 0x1d, 3},   {spawn_gunner_12, 0, 8, 0x1d, 255}, {spawn_gunner_14, 0, 8, 0x1d, 255},
        {spawn_gunner_15, 64, 12, 0x1f, 3}, {spawn_gunner_19, 64, 12, 0x1f, 3},
    };
    for (const Case& k : cases) {
        std::memset(&game_state.objects.pool_a, 0, sizeof game_state.objects.pool_a);
        std::memset(&game_state.objects.pool_b_run, 0, sizeof game_state.objects.pool_b_run);
        spawn_point(300, 100);
        k.spawn(nullptr);
        GameObject* g = first_gunner();
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(gunner_work(*g).distance, k.distance);
        EXPECT_EQ(g->speed_class, k.speed);
        EXPECT_EQ(g->flags, k.flags);
        EXPECT_EQ(g->layer, k.layer);
    }
}

TEST_F(Mira2Gunners, WithNoDistanceItFiresItsFullCountThenLeaves) {
    place_player(0, 100, 100);  // straight to its left: facing 16
    spawn_point(300, 100);
    spawn_gunner_11(nullptr);
    GameObject* g = first_gunner();
    ASSERT_NE(g, nullptr);
    g->flags |= kObjKeptOffscreen;
    EXPECT_EQ(shots_over(9000), 255);
    EXPECT_GT(g->vx, 0);  // on its way out to the right
}

TEST_F(Mira2Gunners, ATargetOutsideTheArcIsNeverFiredAt) {
    struct Case {
        int x, y;
        int shots;  // over 600 frames
    };
    // From (300, 100): above-right and below-right lie outside 12-20.
    const Case cases[] = {{400, 0, 0}, {400, 200, 0}, {100, 100, 1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.x << "," << k.y);
        std::memset(&game_state.objects.pool_a, 0, sizeof game_state.objects.pool_a);
        std::memset(&game_state.objects.pool_b_run, 0, sizeof game_state.objects.pool_b_run);
        request_rings_reset();
        place_player(0, k.x, k.y);
        spawn_point(300, 100);
        spawn_gunner_11(nullptr);
        GameObject* g = first_gunner();
        g->flags |= kObjKeptOffscreen;
        const int shots = shots_over(600);
        if (k.shots == 0)
            EXPECT_EQ(shots, 0);
        else
            EXPECT_GT(shots, 10);
        EXPECT_LT(gunner_work(*g).shots, 255);  // it counted all the same
    }
}

TEST_F(Mira2Gunners, APlayerNearerThanItsDistanceSendsItOff) {
    place_player(0, 200, 100);  // it stops at x 252: 52 px to its left, distance 60
    spawn_point(300, 100);
    spawn_gunner_1(nullptr);
    GameObject* g = first_gunner();
    g->flags |= kObjKeptOffscreen;
    const int shots = shots_over(200);
    EXPECT_EQ(shots, 1);  // one shot, then the count finds the player near
    EXPECT_GT(g->vx, 0);
    EXPECT_EQ(gunner_work(*g).shots, 255);  // left without counting
}

TEST_F(Mira2Gunners, ItKeepsItsChildWordWhileAliveAndClearsItAtItsDeath) {
    uint32_t& word = wave_work(game_state.objects.pool_a[39]).child[0];
    spawn_point(300, 100);
    spawn_gunner_6(&word);
    GameObject* g = first_gunner();
    g->flags |= kObjKeptOffscreen;
    run_frames(2);
    EXPECT_EQ(word, console::Ref32<GameObject>(g).raw());
    word = 0;
    run_frame();
    EXPECT_EQ(word, console::Ref32<GameObject>(g).raw());
    g->head.state = kObjDestroyed;
    g->killer = 0;
    run_frames(20);
    EXPECT_EQ(word, 0u);
    EXPECT_EQ(count_param(pool_c(game_state.objects), kPoolCSlots, kParamGunnerShadow), 0);
}

TEST_F(Mira2Gunners, ABlastFromBelowLeftKillsDifferentlyFromOneAboveRight) {
    ScriptPos deaths[2] = {};
    const int hits[2][2] = {{290, 110}, {310, 90}};
    for (int i = 0; i < 2; ++i) {
        std::memset(&game_state.objects.pool_a, 0, sizeof game_state.objects.pool_a);
        std::memset(&game_state.objects.pool_b_run, 0, sizeof game_state.objects.pool_b_run);
        spawn_point(300, 100);
        spawn_gunner_6(nullptr);
        GameObject* g = first_gunner();
        g->flags |= kObjKeptOffscreen;
        run_frame();
        g->head.state = kObjDestroyed;
        g->killer = 1;
        g->hit_x = static_cast<int16_t>(hits[i][0]);
        g->hit_y = static_cast<int16_t>(hits[i][1]);
        GameObject* shadow = gunner_work(*g).shadow.get();
        run_frame();
        deaths[i] = g->script;
        EXPECT_EQ(g->layer, 2);
        EXPECT_EQ(gunner_shadow_work(*shadow).stop_following, 1);
        EXPECT_EQ(shadow->head.x, g->head.x);  // the shadow dies where the gunner stood
        EXPECT_EQ(shadow->head.y, g->head.y);
    }
    EXPECT_NE(deaths[0] >> 4, deaths[1] >> 4);
}

TEST_F(Mira2Gunners, TheRandomWordChoosesTheRuleOfTheTarget) {
    // From (300, 100): player 1, the rightmost, stands up and a little to the
    // left, beyond direction 20; player 2 lies straight to the left, nearest
    // in y. Rule 1 (high byte & 7 = 0) takes player 1
    // and holds fire; rules 2 (1-4) take player 2 and fire at once.
    struct Case {
        int high;
        bool fires;
    };
    const Case cases[] = {{0, false}, {1, true}, {4, true}, {8, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.high);
        std::memset(&game_state.objects.pool_a, 0, sizeof game_state.objects.pool_a);
        std::memset(&game_state.objects.pool_b_run, 0, sizeof game_state.objects.pool_b_run);
        place_player(0, 280, 20);
        place_player(1, 150, 100);
        spawn_point(300, 100);
        spawn_gunner_11(nullptr);
        GameObject* g = first_gunner();
        gunner_work(*g).facing = 16;
        random_for(k.high, 1);
        gunner_choose_target(*g, 0);
        EXPECT_EQ(count_param(pool_b(game_state.objects), kPoolBSlots, kParamRocket), k.fires ? 1 : 0);
    }
}

TEST_F(Mira2Gunners, ABossControllerKeepsFourRealGunnersAlive) {
    place_player(0, 60, 100);
    GameObject* c = wave_boss_new();
    ASSERT_NE(c, nullptr);
    c->head.x = fixed(340);
    c->head.y = fixed(100);
    wave_work(*c).wave_start = 1;
    run_frames(1 + 4 * 60 + 5);
    EXPECT_EQ(count_param(game_state.objects.pool_a, kPoolASlots, kParamGunner), 4);
    for (uint32_t k = 0; k < 4; ++k) {
        const GameObject* g = console::Ref32<GameObject>::from_raw(wave_work(*c).child[k]).get();
        ASSERT_NE(g, nullptr) << k;
        EXPECT_EQ(g->head.param, kParamGunner);
    }
    // Switched off: the gunners still alive are destroyed.
    wave_work(*c).wave_active = 0;
    run_frames(61);
    for (const GameObject& o : game_state.objects.pool_a) {
        if (o.head.param == kParamGunner && o.head.state != 0) {
            EXPECT_NE(o.handler_active, waves_bosses_id(kWbGunnerRun));
        }
    }
}

}  // namespace
