// The long boss's stage hazards: the beam barrier's four slots or nothing,
// its parts' places, the refill right of x = 335, the emitters' reach (31
// pixels fires, 32 does not) and beam boxes, its collapse stamp by variant;
// the drop tower's drop once within 79 pixels, lost without a pool-B pair,
// and its rearm; the up-cannon's turn kept within 20-28, its shot at the
// eighth ready frame, its target choice (the farthest player on its left,
// the later on equal distances, a player in play when none stands there, and
// no target, holding fire, when none is in play); the collapse of them all
// on the stage switch right of x = 64 (towers and cannons also at 64).
#include <gtest/gtest.h>

#include <functional>

#include "games/mira2/framework/common/helpers.h"
#include "games/mira2/objects/hazards/hazard_scripts.h"
#include "games/mira2/objects/hazards/hazards.h"
#include "games/mira2/objects/segments/scenery_ids.h"
#include "games/mira2/tests/scenery/scenery_fixture.h"

namespace {

using namespace mira2;
using namespace mira2_test;

using Mira2Hazards = SceneryTest;

// A random word whose next step passes the test (the word is left at it).
void random_next_gives(const std::function<bool(uint16_t)>& ok) {
    for (uint32_t r = 0; r < 65536; ++r) {
        game_state.random = static_cast<uint16_t>(r);
        rand_next();
        if (ok(game_state.random)) {
            game_state.random = static_cast<uint16_t>(r);
            return;
        }
    }
    ADD_FAILURE() << "no random word";
}

TEST_F(Mira2Hazards, TheBeamBarrierTakesFourSlotsOrNothing) {
    free_runs({{0, 3}, {10, 3}});
    record_at(0, 0, 4, 200, 120);
    beam_barrier_spawn(1);
    EXPECT_EQ(used(pool_a(), kPoolASlots), kPoolASlots - 6);
    EXPECT_FALSE(record_alive(4));
    free_runs({{0, 3}, {10, 4}});
    record_at(0, 0, 4, 200, 120);
    beam_barrier_spawn(1);
    EXPECT_TRUE(record_alive(4));
    const GameObject* s = &pool_a()[10];
    EXPECT_EQ(s[0].head.param, 360);
    EXPECT_EQ(s[0].hp, 600);
    EXPECT_EQ(s[0].flags, 0x05);
    EXPECT_EQ(s[0].work[kBeamVariantByte], 1);
    const int params[4] = {360, 361, 362, 363};
    const int dx[4] = {0, 4, -16, -12}, dy[4] = {0, -16, 0, -16};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s[i].head.param, params[i]);
        EXPECT_EQ(px(s[i].head.x), 200 + dx[i]);
        EXPECT_EQ(px(s[i].head.y), 120 + dy[i]);
        if (i) { EXPECT_EQ(s[i].spawn_tag, 0); }
    }
    EXPECT_EQ(s[1].attack, 12);
    EXPECT_EQ(s[1].flags, 0x19);
    EXPECT_EQ(s[1].touch_dx, -8);
    EXPECT_EQ(s[1].touch_w, 0);
    EXPECT_EQ(s[2].flags, 0x1d);
    EXPECT_EQ(s[2].touch_w, 0);
}

TEST_F(Mira2Hazards, TheEmittersFireWithinThirtyOnePixels) {
    for (const auto& [dx, fires] : {std::pair{31, true}, {-31, true}, {32, false}, {-32, false}}) {
        SCOPED_TRACE(dx);
        std::memset(pool_a(), 0, sizeof(GameObject) * kPoolASlots);
        spawn_point(200, 120);
        beam_barrier_spawn(0);
        place_player(0, 204 + dx, 60);
        run_frames(4);
        EXPECT_EQ(pool_a()[1].touch_w == 8 && pool_a()[1].touch_h == 64, fires);
        EXPECT_EQ(pool_a()[1].shot_h == 64, fires);
    }
    // The beam goes off after its firing frames.
    place_player(0, 100, 60);
    run_frames(kBeamFiringFrames + 2);
    EXPECT_EQ(pool_a()[1].touch_w, 0);
    EXPECT_EQ(pool_a()[1].shot_w, 0);
}

TEST_F(Mira2Hazards, TheBaseRefillsRightOfX335AndCollapsesByVariant) {
    for (const auto& [x, hp] : {std::pair{336, 600}, {335, 500}}) {
        std::memset(pool_a(), 0, sizeof(GameObject) * kPoolASlots);
        spawn_point(x, 120);
        beam_barrier_spawn(0);
        run_frame();
        shoot(pool_a()[0], 100);
        run_frame();
        EXPECT_EQ(pool_a()[0].hp, hp) << x;
    }
    for (int variant = 0; variant < 2; ++variant) {
        SCOPED_TRACE(variant);
        std::memset(pool_a(), 0, sizeof(GameObject) * kPoolASlots);
        const BeamCollapse& c = beam_collapses[variant];
        cell_put(c.home_x + 64, c.home_y, 0x1111, 0);
        spawn_point(200, 120);
        beam_barrier_spawn(variant);
        run_frame();
        shoot(pool_a()[0], 255);
        pool_a()[0].hit_timer = 0;
        shoot(pool_a()[0], 255);
        pool_a()[0].hit_timer = 0;
        shoot(pool_a()[0], 255);
        run_frame();
        for (int p = 361; p <= 363; ++p) EXPECT_EQ(count_param(p), 0) << p;
        EXPECT_NE(cell_half(c.home_x + 64, c.home_y, 0), 0x1111);
    }
}

TEST_F(Mira2Hazards, TheTowerDropsOnceWithin79Pixels) {
    for (const auto& [dx, drops] : {std::pair{79, true}, {-79, true}, {80, false}}) {
        SCOPED_TRACE(dx);
        std::memset(pool_a(), 0, sizeof(GameObject) * kPoolASlots);
        std::memset(pool_b(), 0, sizeof(GameObject) * kPoolBSlots);
        request_rings_reset();
        spawn_point(200, 150);
        drop_tower_spawn();
        GameObject& tower = pool_a()[0];
        EXPECT_EQ(tower.head.param, 320);
        EXPECT_EQ(tower.attack, 100);
        EXPECT_EQ(tower.touch_dx, -10);
        place_player(0, 200 + dx, 200);
        run_frame();
        EXPECT_EQ(tower.work[kDroppedByte], drops ? 136 : 0);
        EXPECT_EQ(used(pool_b(), kPoolBSlots), drops ? 2 : 0);
        if (!drops) continue;
        EXPECT_EQ(sounds(), std::vector<int>{35});
        EXPECT_EQ(pool_b()[0].head.param, 321);
        EXPECT_EQ(pool_b()[1].head.param, 322);
        EXPECT_EQ(px(pool_b()[0].head.y), 150 - 80 + 8);  // falling from y - 80
        EXPECT_EQ(px(pool_b()[1].head.x), 200);
        run_frames(20);
        EXPECT_EQ(sounds(), std::vector<int>{35});  // quiet until its rearm
        run_frames(130);
        EXPECT_EQ(tower.work[kDroppedByte], 136);  // rearmed and dropped again
        EXPECT_EQ(sounds(), (std::vector<int>{35, 35}));
    }
}

TEST_F(Mira2Hazards, WithoutAPoolBPairTheDropIsLost) {
    for (int i = 0; i < kPoolBSlots; i += 2) pool_b()[i].head.state = kObjActive;
    spawn_point(200, 150);
    drop_tower_spawn();
    place_player(0, 200, 200);
    run_frame();
    EXPECT_EQ(pool_a()[0].work[kDroppedByte], 136);
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(used(pool_b(), kPoolBSlots), kPoolBSlots / 2);
}

TEST_F(Mira2Hazards, TheCannonNeverAimsOutside20To28) {
    struct Case {
        int tx, ty;
        int direction;
    };
    // Far left, far right, straight below: held at the arc's ends.
    for (const Case c : {Case{0, 100, 20}, Case{399, 100, 28}, Case{200, 250, 20}, Case{200, 0, 24}}) {
        SCOPED_TRACE(testing::Message() << c.tx << "," << c.ty);
        std::memset(pool_a(), 0, sizeof(GameObject) * kPoolASlots);
        for (auto& p : game_state.players) p = PlayerState{};
        place_player(0, c.tx, c.ty);
        spawn_point(200, 100);
        up_cannon_spawn();
        GameObject& cannon = pool_a()[0];
        EXPECT_EQ(up_cannon_work(cannon).target.get(), &game_state.players[0].head);
        for (int i = 0; i < 200; ++i) {
            run_frame();
            ASSERT_GE(cannon.direction, 20);
            ASSERT_LE(cannon.direction, 28);
            up_cannon_work(cannon).target = &game_state.players[0].head;
        }
        if (c.ty != 250) { EXPECT_EQ(cannon.direction, c.direction); }
    }
}

TEST_F(Mira2Hazards, AReadyCannonFiresAtItsEighthFrame) {
    place_player(0, 200, 0);  // straight up: ready at once
    spawn_point(200, 100);
    up_cannon_spawn();
    GameObject& cannon = pool_a()[0];
    run_frame();
    UpCannonWork& w = up_cannon_work(cannon);
    w.ready = 136;
    w.fire_count = 0;
    random_next_gives([](uint16_t r) { return (r >> 8 & 15) < 3; });
    for (int i = 1; i < 8; ++i) {
        const uint16_t before = game_state.random;
        up_cannon_step(cannon);
        game_state.random = before;
        EXPECT_EQ(w.fire_count, i);
    }
    up_cannon_step(cannon);
    EXPECT_EQ(w.fire_count, 0);
    EXPECT_EQ(w.ready, 0);
    EXPECT_EQ(w.cooldown, 30);
    EXPECT_EQ(count_param(331) + [] {
        int n = 0;
        for (int i = 0; i < kPoolBSlots; ++i) n += pool_b()[i].head.param == 331 && pool_b()[i].head.state;
        return n;
    }(), 1);
    EXPECT_EQ(sounds(), std::vector<int>{59});
    // 3 in 16: a high nibble of 3 fires nothing.
    w.ready = 136;
    w.fire_count = 7;
    random_next_gives([](uint16_t r) { return (r >> 8 & 15) == 3; });
    up_cannon_step(cannon);
    EXPECT_EQ(sounds(), std::vector<int>{59});
    EXPECT_EQ(w.cooldown, 30);
}

TEST_F(Mira2Hazards, TheRetargetTakesTheFarthestPlayerOnTheLeft) {
    struct Case {
        int x[3];
        uint8_t state[3];
        int expected;  // player index, -1 none
    };
    const Case cases[] = {
        {{100, 50, 150}, {128, 128, 128}, 1},  // the farthest left
        {{100, 100, 300}, {128, 128, 128}, 1}, // equal: the later
        {{100, 100, 100}, {128, 128, 128}, 2},
        {{50, 100, 150}, {0, 128, 128}, 1},    // one not in play does not count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        std::memset(pool_a(), 0, sizeof(GameObject) * kPoolASlots);
        for (int i = 0; i < 3; ++i) {
            PlayerState& p = place_player(i, c.x[i], 100);
            p.head.state = c.state[i];
        }
        spawn_point(200, 100);
        up_cannon_spawn();
        GameObject& cannon = pool_a()[0];
        random_next_gives([](uint16_t r) { return (r & 15) > 11; });
        up_cannon_retarget(cannon);
        EXPECT_EQ(up_cannon_work(cannon).target.get(), &game_state.players[c.expected].head);
    }
}

TEST_F(Mira2Hazards, WithNoPlayerOnItsLeftTheCannonAimsAtOneInPlayOrHoldsFire) {
    // Player 1 alone, right of the cannon; player 3 is not in play.
    place_player(0, 300, 100);
    spawn_point(200, 100);
    up_cannon_spawn();
    GameObject& cannon = pool_a()[0];
    for (int k = 0; k < 8; ++k) {
        random_next_gives([](uint16_t r) { return (r & 15) > 11; });
        up_cannon_retarget(cannon);
        EXPECT_EQ(up_cannon_work(cannon).target.get(), &game_state.players[0].head);
    }
    // Nobody in play: no target, and the cannon never gets ready or fires.
    game_state.players[0].head.state = 0;
    random_next_gives([](uint16_t r) { return (r & 15) > 11; });
    up_cannon_retarget(cannon);
    EXPECT_EQ(up_cannon_work(cannon).target.get(), nullptr);
    up_cannon_work(cannon).cooldown = 0;
    for (int i = 0; i < 300; ++i) {
        run_frame();
        up_cannon_work(cannon).target = nullptr;
        ASSERT_EQ(up_cannon_work(cannon).ready, 0);
    }
    EXPECT_TRUE(sounds().empty());
}

TEST_F(Mira2Hazards, TheStageSwitchCollapsesThemRightOfX64) {
    struct Case {
        const char* name;
        void (*spawn)(const uint8_t*);
        int x;
        bool collapses;
    };
    const Case cases[] = {
        {"block", block_spawn, 65, true},     {"block", block_spawn, 64, false},
        {"beam", beam_barrier_spawn_0, 65, true}, {"beam", beam_barrier_spawn_0, 64, false},
        {"tower", drop_tower_spawn, 64, true}, {"tower", drop_tower_spawn, 63, false},
        {"cannon", up_cannon_spawn, 64, true}, {"cannon", up_cannon_spawn, 63, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " at " << c.x);
        std::memset(pool_a(), 0, sizeof(GameObject) * kPoolASlots);
        game_state.stage.stage_switch_1 = 0;
        spawn_point(c.x, 120);
        c.spawn(nullptr);
        GameObject& o = pool_a()[0];
        const uint32_t other = o.handler_other;
        run_frame();
        game_state.stage.stage_switch_1 = 136;
        run_frame();
        EXPECT_EQ(o.handler_other != other, c.collapses);
        EXPECT_EQ(o.hp == 0, c.collapses);
    }
}

}  // namespace
