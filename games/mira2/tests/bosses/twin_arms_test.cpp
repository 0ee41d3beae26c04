// The twin-arm boss of stage index 0: its spawner's waits (the scroll, four
// free slots), the entrance's timing with shots that never lower its hit
// points, the hit points and gauge by players under scripted shots, its end
// in slot 5, the rush's limits and drift, the target's choice, the arms'
// bursts with and without the fire flag, the shots' scripts by place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <vector>

#include "games/mira2/framework/tasks/tasks.h"
#include "games/mira2/framework/text/text_planes.h"
#include "games/mira2/objects/bosses/boss_destroyed.h"
#include "games/mira2/objects/bosses/stage_gauges.h"
#include "games/mira2/objects/bosses/twin_arms.h"
#include "games/mira2/objects/bosses/twin_arms_scripts.h"
#include "games/mira2/objects/hits/hit_tests.h"
#include "games/mira2/objects/shots/player_shot.h"
#include "games/mira2/tests/bosses/waves_fixture.h"

namespace {

using namespace mira2;
using namespace mira2_test;

using Mira2TwinArms = BossesTest;

constexpr uint8_t kTag = 7;

void fill_pool_a_but(const std::set<int>& free_slots) {
    for (int i = 0; i < kPoolASlots; ++i) {
        GameObject& o = game_state.objects.pool_a[i];
        if (free_slots.count(i)) continue;
        o.head.state = kObjActive;
        o.handler_active = o.handler_other = kHandlerAnimStep;
        o.flags = kObjKeptOffscreen | kObjNoContact | kObjNoShotTest | kObjNoCrashTest;
        o.anim_timer = 255;
        o.layer = kLayerHidden;
        o.head.param = 1;
    }
}

void hit(GameObject& o, uint8_t damage) {
    PlayerShot shot{};
    shot.damage = damage;
    shot.x = o.head.x;
    shot.y = o.head.y;
    o.hit_timer = 0;
    obj_shot_hit(o, shot, 0);
}

uint16_t gauge_cell(int column, int row) { return text_cell_glyph(text_cell_address(column, row, 0)); }

// The spawner as the scan calls it: the spawn point and the record's tag.
void spawn_at(int x, int y, int plane_y) {
    game_state.world.plane_a.y = game_state.world.plane_a.prev_y = fixed(plane_y);
    spawn_point(x, y);
    game_state.objects.spawn_tag = kTag;
    boss0_spawn(nullptr);
}

GameObject* body() {
    for (GameObject& o : game_state.objects.pool_a)
        if (o.head.state != 0 && o.head.param == kParamBoss0Body) return &o;
    return nullptr;
}

// Spawned and through the entrance; the frame of boss0_start.
GameObject& started(int players, int x = 150, int y = 128) {
    game_state.flow.players_in_game = static_cast<uint8_t>(players);
    game_state.random = 0x0004;  // no rush at the start
    spawn_at(x, y, 496);
    GameObject& b = *body();
    for (int f = 0; f < 400 && boss0_work(b).vulnerable == 0; ++f) run_frame();
    return b;
}

TEST_F(Mira2TwinArms, TheSpawnerWaitsForTheStagesBottomAndFourConsecutiveFreeSlots) {
    struct Case {
        int plane_y;
        int first, count;  // the free run of pool A
        int placed;        // the body's slot, -1 none
    };
    const Case cases[] = {
        {495, 0, 40, -1},  // plane A not yet at the bottom
        {496, 10, 3, -1},  // a slot too few
        {496, 20, 4, 20},
        {700, 36, 4, 36},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.plane_y << " " << k.first << "+" << k.count);
        std::memset(&game_state.objects, 0, sizeof game_state.objects);
        std::memset(&game_state.world, 0, sizeof game_state.world);
        request_rings_reset();
        std::set<int> run;
        for (int i = k.first; i < k.first + k.count; ++i) run.insert(i);
        fill_pool_a_but(run);
        game_state.flow.players_in_game = 1;
        spawn_at(200, 100, k.plane_y);
        if (k.placed < 0) {
            // Nothing made and the record not marked: the scan offers it again.
            EXPECT_EQ(used(game_state.objects.pool_a, kPoolASlots), kPoolASlots - k.count);
            EXPECT_TRUE(sounds().empty());
            EXPECT_EQ(game_state.objects.spawn_table[kTag][1] & kSpawnAlive, 0);
            EXPECT_EQ(game_state.world.scroll_limits_base, 0);
            continue;
        }
        for (int p = 0; p < kBoss0Slots; ++p) {
            const GameObject& o = game_state.objects.pool_a[k.placed + p];
            EXPECT_EQ(o.head.param, 190 + p) << p;
            EXPECT_EQ(pixels(o.head.x), 200);
            EXPECT_EQ(pixels(o.head.y), 100);
            EXPECT_EQ(o.spawn_tag, 0);
        }
        const GameObject& b = game_state.objects.pool_a[k.placed];
        EXPECT_EQ(b.hp, 400);
        EXPECT_EQ(b.score_kind, 15);
        EXPECT_EQ(b.touch_w, 0);
        EXPECT_EQ(b.flags, 0x06);
        EXPECT_EQ(sounds(), std::vector<int>{8});
        EXPECT_EQ(game_state.world.scroll_limits_base & 3, 3);
        EXPECT_EQ(gauge_cell(39, 4), 0x70);  // the full gauge
        // The record is marked, so that the scan does not place a second boss.
        EXPECT_NE(game_state.objects.spawn_table[kTag][1] & kSpawnAlive, 0);
    }
}

TEST_F(Mira2TwinArms, TheEntranceTakes240FramesAndShotsNeverLowerItsHitPoints) {
    game_state.flow.players_in_game = 1;
    spawn_at(150, 128, 496);
    GameObject& b = *body();
    GameObject& right = (&b)[kBoss0RightArm];
    GameObject& decoration = (&b)[kBoss0Decoration];
    int arms_out = -1, armed = -1, start = -1;
    for (int f = 1; f <= 300 && start < 0; ++f) {
        if (b.touch_w != 0 && f % 3 == 0) hit(b, 50);
        run_frame();
        if (arms_out < 0 && right.layer == 5) arms_out = f;
        if (armed < 0 && b.touch_w == 72) armed = f;
        if (boss0_work(b).vulnerable != 0) start = f;
        else EXPECT_EQ(b.hp, 400) << f;
    }
    // 16 frames, then 9 stretches of a jump frame and 15; the arms 7 frames into
    // the sixth; after the tenth the boxes; 60 + 20 frames more, then the start.
    EXPECT_EQ(arms_out, 16 + 4 * 16 + 1 + 7 + 1);
    EXPECT_EQ(armed, 16 + 9 * 16 + 1);
    EXPECT_EQ(start, 16 + 9 * 16 + 60 + 20 + 1);
    EXPECT_EQ(b.touch_h, 40);
    EXPECT_EQ(b.shot_w, 72);
    EXPECT_EQ(b.layer, 4);
    EXPECT_EQ(right.layer, 4);
    EXPECT_EQ(decoration.head.state, kObjFree);
    // 16 px, nine times 15 - 7 px, 60 px: right of the spawn point.
    EXPECT_EQ(pixels(b.head.x), 150 + 16 + 9 * 8 + 60);
    EXPECT_EQ(b.handler_active, fortress_id(kFtBoss0Run));
    EXPECT_EQ(right.handler_active, fortress_id(kFtBoss0ArmRun));
}

TEST_F(Mira2TwinArms, TheHitPointsFollowThePlayersAndTheGaugeStepsAt256_192_128And64Left) {
    struct Case {
        int players;
        int hp;
    };
    // Players 0 is taken as one.
    const Case cases[] = {{3, 420}, {1, 320}, {2, 370}, {0, 320}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.players);
        std::memset(static_cast<void*>(&game_state), 0, sizeof game_state);
        request_rings_reset();
        game_state.objects.bullet_limit_a = game_state.objects.bullet_limit_b = game_state.objects.enemy_limit = 20;
        GameObject& b = started(k.players);
        EXPECT_EQ(b.hp, k.hp);
        std::vector<int> steps_at;
        int damage = 0;
        uint8_t steps = boss0_work(b).gauge_step;
        while (damage < 1000 && game_state.flow.collisions_off == 0) {
            if (b.head.state == kObjActive) {
                hit(b, 1);
                ++damage;
            }
            run_frames(2);
            if (boss0_work(b).gauge_step != steps) {
                steps_at.push_back(k.hp - damage);
                steps = boss0_work(b).gauge_step;
            }
        }
        EXPECT_EQ(damage, k.hp);
        EXPECT_EQ(steps_at, (std::vector<int>{256, 192, 128, 64}));
        // The end: collisions off, slot 5's task on the body, the gauge erased.
        EXPECT_EQ(game_state.flow.collisions_off, 0x88);
        EXPECT_EQ(game_state.slots[5].state, kTaskNew);
        EXPECT_EQ(game_state.slots[5].entry, &boss_destroyed_task);
        EXPECT_EQ(game_state.bosses.boss_focus.get(), &b);
        EXPECT_EQ(game_state.bosses.boss_spread_x, 64);
        EXPECT_EQ(game_state.bosses.boss_spread_y, 32);
        EXPECT_EQ(gauge_cell(39, 4), kBlankGlyph);
        EXPECT_EQ(b.touch_w, 0);
        EXPECT_EQ(b.touch_h, 0);
        EXPECT_EQ(b.handler_other, kHandlerAnimStep);
    }
}

TEST_F(Mira2TwinArms, AHitStepsTheGaugeAtMostOnce) {
    GameObject& b = started(3);
    struct Step {
        uint8_t damage;
        int hp;
        int steps;  // past 256, 192, 128, 64: one more each hit at most
    };
    const Step steps[] = {{255, 165, 1}, {45, 120, 2}, {1, 119, 3}, {100, 19, 4}, {1, 18, 4}};
    for (const Step& k : steps) {
        hit(b, k.damage);
        run_frame();
        EXPECT_EQ(b.hp, k.hp);
        EXPECT_EQ(boss0_work(b).gauge_step, k.steps) << k.hp;
    }
}

TEST_F(Mira2TwinArms, ARushKeepsInsideItsBoxThenDriftsRightForItsLast19Frames) {
    GameObject& b = started(1);
    place_player(0, 100, 400);  // mirrored to x 348: down and a little right
    b.head.x = fixed(330);
    b.head.y = fixed(200);
    boss0_work(b).choice = 0;
    game_state.random = 0x0000;  // a rush, the farthest player, firing
    run_frame();
    ASSERT_EQ(boss0_work(b).rush, kBoss0RushFrames);
    bool reached_bottom = false;
    for (int f = 0; f < 80; ++f) {
        run_frame();
        const uint8_t rush = boss0_work(b).rush;
        const int x = pixels(b.head.x), y = pixels(b.head.y);
        if (rush >= 20) {
            EXPECT_GE(x, 272);
            EXPECT_LE(x, 384);
            EXPECT_GE(y, 16);
            EXPECT_LE(y, 240);
            reached_bottom |= y == 240;
        } else {
            EXPECT_EQ(b.vx, 64) << f;
            EXPECT_EQ(b.vy, 0) << f;
        }
    }
    EXPECT_TRUE(reached_bottom);
}

TEST_F(Mira2TwinArms, ARushInPlaceOrStoppedAtTheEdgeIsNotPushedBackByItsBraking) {
    GameObject& b = started(1);
    struct Case {
        int player_x, player_y;  // mirrored x = 448 - x
        int body_x, body_y;
    };
    const Case cases[] = {
        {330, 200, 330, 200},        // the target on the body: a rush in place
        {448 - 330, 400, 330, 236},  // straight down into the bottom edge
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.player_y);
        PlayerState& p = place_player(0, k.player_x, k.player_y);
        b.head.x = fixed(k.body_x);
        b.head.y = fixed(k.body_y);
        b.direction = 0;  // a rush in place keeps the direction it had
        boss0_work(b).rush = 0;
        boss0_work(b).choice = 0;
        game_state.random = 0x0000;
        run_frame();
        ASSERT_EQ(boss0_work(b).rush, kBoss0RushFrames);
        for (int f = 0; boss0_work(b).rush > 20; ++f) {
            run_frame();
            EXPECT_EQ(b.vx, 0) << f;
            EXPECT_GE(b.vy, 0) << f;
            EXPECT_LE(pixels(b.head.y), 240) << f;
        }
        p.head.state = 0;
    }
}

TEST_F(Mira2TwinArms, TheRushAimsAtTheFarthestOrNearestPlayerInPlayByTheRandomWord) {
    GameObject& b = started(3);
    b.head.x = fixed(300);
    b.head.y = fixed(128);
    // Mirrored (448 - x) all three stand straight above or below the body.
    place_player(0, 148, 228);  // 100 below
    place_player(1, 148, 88);   // 40 above
    place_player(2, 148, 123);
    game_state.players[2].head.state = 0;  // 5 above, but not in play
    struct Case {
        uint16_t random;
        int direction;
    };
    const Case cases[] = {{0x0000, 8}, {0x0800, 24}, {0x0002, 8}, {0x0803, 24}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.random);
        b.head.x = fixed(300);
        b.head.y = fixed(128);
        boss0_work(b).rush = 0;
        boss0_work(b).choice = 0;
        game_state.random = k.random;
        boss0_run(b);
        EXPECT_EQ(boss0_work(b).rush, kBoss0RushFrames);
        EXPECT_EQ(b.direction, k.direction);
    }
    // A low nibble of 4 or more: no rush.
    boss0_work(b).rush = 0;
    boss0_work(b).choice = 0;
    game_state.random = 0x0004;
    boss0_run(b);
    EXPECT_EQ(boss0_work(b).rush, 0);
    EXPECT_EQ(boss0_work(b).choice, 4);
}

TEST_F(Mira2TwinArms, ArmsFireBurstsOfFiveShotsNineFramesApartUnlessTheRushHasNoFireFlag) {
    struct Case {
        uint16_t random;
        bool fires;
    };
    const Case cases[] = {{0x0000, true}, {0x0D00, true}, {0x0E00, false}, {0x0F00, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.random);
        std::memset(static_cast<void*>(&game_state), 0, sizeof game_state);
        request_rings_reset();
        game_state.objects.bullet_limit_a = game_state.objects.bullet_limit_b = game_state.objects.enemy_limit = 20;
        GameObject& b = started(1);
        b.head.x = fixed(330);
        b.head.y = fixed(128);
        request_rings_reset();
        boss0_work(b).choice = 0;
        game_state.random = k.random;
        std::vector<int> shot_frames;
        bool seen[kPoolBRunSlots] = {};
        for (int f = 0; f < 80; ++f) {
            run_frame();
            for (int i = 0; i < kPoolBRunSlots; ++i) {
                const GameObject& o = game_state.objects.pool_b_run[i];
                const bool shot = o.head.state != 0 && o.head.param == kParamBoss0Shot;
                if (shot && !seen[i]) shot_frames.push_back(f);
                seen[i] = shot;
            }
        }
        const auto heard = sounds();
        if (!k.fires) {
            EXPECT_TRUE(shot_frames.empty());
            EXPECT_EQ(std::count(heard.begin(), heard.end(), 40), 0);
            continue;
        }
        // Both arms: the burst starts with the rush (frame 0), shots at 9, 18, ... 45.
        EXPECT_EQ(std::count(heard.begin(), heard.end(), 40), 2);
        EXPECT_EQ(shot_frames, (std::vector<int>{9, 9, 18, 18, 27, 27, 36, 36, 45, 45}));
    }
}

TEST_F(Mira2TwinArms, AnArmShotTakesItsScriptFromTheBodysPlaceAndEndsInTheImpact) {
    GameObject& b = started(1);
    struct Case {
        int body_x;
        int script;
    };
    const Case cases[] = {{100, 0}, {272, 0}, {287, 0}, {288, 1}, {340, 4}, {383, 6}, {384, 6}, {600, 6}};
    for (int k_side : {kBoss0RightArm, kBoss0LeftArm}) {
        GameObject& arm = (&b)[k_side];
        for (const Case& k : cases) {
            SCOPED_TRACE(testing::Message() << k_side << " " << k.body_x);
            std::memset(&game_state.objects.pool_b_run, 0, sizeof game_state.objects.pool_b_run);
            b.head.x = fixed(k.body_x);
            arm.head.x = fixed(200);
            arm.head.y = fixed(100);
            GameObject* shot = boss0_arm_shot(arm, b);
            ASSERT_NE(shot, nullptr);
            EXPECT_EQ(shot->script, twin_arms_scripts.shots[k_side == kBoss0RightArm ? 0 : 1][k.script] + kScriptFrameBytes);
            // Made at (arm x - 18, arm y); its first frame has moved it once.
            EXPECT_EQ(shot->head.x, fixed(200 - 18) + shot->vx * 256);
            EXPECT_EQ(shot->head.y, fixed(100) + shot->vy * 256);
            EXPECT_EQ(shot->attack, 8);
            EXPECT_EQ(shot->layer, 2);
            EXPECT_EQ(shot->touch_w, 4);
            EXPECT_EQ(shot->flags, 0x5b);
        }
    }
    // Its flight ends in the impact: sound 83, no more contact box.
    std::memset(&game_state.objects.pool_b_run, 0, sizeof game_state.objects.pool_b_run);
    request_rings_reset();
    b.head.x = fixed(272);
    GameObject& shot = *boss0_arm_shot((&b)[kBoss0RightArm], b);
    for (int f = 0; f < 30 && shot.touch_w != 0; ++f)
        obj_run(shot);
    EXPECT_EQ(shot.touch_w, 0);
    EXPECT_EQ(sounds(), std::vector<int>{83});
}

}  // namespace
