// The missile battery: its pair a slot short and with enough, the parked
// picture while it scrolls in, no damage before it wakes, the entrance's
// palette steps and wake, the attack list's timing between volleys, targets
// chosen per volley, the missiles' flight, re-entry and burst, the gauge by
// its thresholds, the end in slot 5 and the stage clear.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "games/mira2/framework/palettes/palettes.h"
#include "games/mira2/framework/frame/planes.h"
#include "games/mira2/framework/tasks/tasks.h"
#include "games/mira2/objects/bosses/missile_battery.h"
#include "games/mira2/objects/engine/routines.h"
#include "games/mira2/objects/segments/stage_bosses_ids.h"
#include "games/mira2/tests/bosses/stage_boss_fixture.h"

namespace {

using namespace mira2;
using namespace mira2_test;

using Mira2MissileBattery = BossesTest;

constexpr uint8_t kTag = 7;

void spawn_at(int x, int y) {
    spawn_point(x, y);
    game_state.objects.spawn_tag = kTag;
    game_state.objects.spawn_table[kTag][1] = 1;  // the scan marks the record alive
    spawner_lookup(stage_bosses_id(kSbSpawnBoss5))(nullptr);
}

GameObject* body() {
    for (GameObject& o : game_state.objects.pool_a)
        if (o.head.state != 0 && o.head.param == kParamBoss5) return &o;
    return nullptr;
}

void scroll_to(int x) { game_state.world.plane_a.x = game_state.world.plane_a.prev_x = fixed(x); }

// The battery at (300, 120) with plane A standing at `scroll`.
GameObject& make(int scroll) {
    scroll_to(scroll);
    spawn_at(300, 120);
    return *body();
}

// Scrolled to the end: woken and armed.
GameObject& armed() {
    GameObject& b = make(4988);
    for (int f = 0; f < 1000 && b.handler_active != stage_bosses_id(kSbBoss5AttackScheduler); ++f) run_frame();
    EXPECT_EQ(b.handler_active, stage_bosses_id(kSbBoss5AttackScheduler));
    return b;
}

TEST_F(Mira2MissileBattery, ThePairWaitsForTwoFreeSlotsAndItsRecordMaySpawnAgain) {
    for (int i = 0; i < kPoolASlots; ++i) hold_slot(i);
    for (int i : {3, 5, 7}) game_state.objects.pool_a[i].head.state = kObjFree;
    spawn_at(300, 120);
    EXPECT_EQ(body(), nullptr);
    EXPECT_EQ(used(game_state.objects.pool_a, kPoolASlots), kPoolASlots - 3);
    EXPECT_EQ(game_state.objects.spawn_table[kTag][1], 0);
    game_state.objects.pool_a[6].head.state = kObjFree;
    const uint16_t before = palette_memory[0][27 * 16 + 3];
    spawn_at(300, 120);
    ASSERT_EQ(body(), &game_state.objects.pool_a[5]);
    const GameObject& b = game_state.objects.pool_a[5];
    const GameObject& wall = game_state.objects.pool_a[6];
    EXPECT_EQ(wall.head.param, kParamBoss5Barrier);
    EXPECT_EQ(pixels(b.head.x), 300);
    EXPECT_EQ(pixels(b.head.y), 120);
    EXPECT_EQ(pixels(wall.head.x), 292);
    EXPECT_EQ(pixels(wall.head.y), 120);
    EXPECT_EQ(b.hp, 1600);
    EXPECT_EQ(b.flags, 0x1d);
    EXPECT_EQ(b.score_kind, 19);
    EXPECT_EQ(wall.touch_w, 16);
    EXPECT_EQ(wall.touch_h, 80);
    EXPECT_EQ(wall.flags, 0x19);
    EXPECT_NE(game_state.objects.spawn_table[kTag][1], 0);
    // The boss palette: low 12 bits kept, 1 in the top four.
    EXPECT_EQ(palette_memory[0][27 * 16 + 3], static_cast<uint16_t>((before & 0x0FFF) | 0x1000));
}

TEST_F(Mira2MissileBattery, ItIsParkedInTheMapAndCannotBeHurtUntilTheScrollReaches4988) {
    GameObject& b = make(4000);
    const uint32_t approach = stage_bosses_id(kSbBoss5Approach);
    struct Case {
        int x;      // the body's screen x
        bool stamped;
    };
    const Case cases[] = {{383, true}, {384, false}, {100, true}};
    for (const Case& k : cases) {
        std::memset(plane_a_window, 0, kPlaneWindowBytes);
        b.head.x = fixed(k.x);
        run_frame();
        bool changed = false;
        for (int i = 0; i < kPlaneWindowBytes; ++i) changed |= plane_a_window[i] != 0;
        EXPECT_EQ(changed, k.stamped) << k.x;
        if (k.stamped) {
            EXPECT_EQ(obj_home_x(b), 5216);
            EXPECT_EQ(obj_home_y(b), 80);
        }
    }
    // However long plane A stays short of 4988, the battery takes no shots.
    b.head.x = fixed(300);
    scroll_to(4987);
    run_frames(2000);
    EXPECT_EQ(b.handler_active, approach);
    EXPECT_NE(b.flags & kObjNoShotTest, 0);
    EXPECT_NE(b.flags & kObjNoCrashTest, 0);
    EXPECT_EQ(gauge_steps(b), 0);
    scroll_to(4988);
    run_frame();
    EXPECT_EQ(sounds().back(), 8);
    EXPECT_EQ(gauge_steps(b), 1);  // the full gauge
    EXPECT_EQ(b.handler_active, kHandlerAnimStep);
}

TEST_F(Mira2MissileBattery, TheEntranceStepsThePaletteFrom1To15ThenWakesAndArms) {
    GameObject& b = make(4988);
    std::vector<int> tops = {palette_memory[0][27 * 16] >> 12};
    run_frame();  // the wake of the approach: the entrance begins
    const int x0 = pixels(b.head.x);
    int frames = 0;
    while (b.flags != 0x05 && frames < 600) {
        run_frame();
        ++frames;
        const int top = palette_memory[0][27 * 16] >> 12;
        if (tops.empty() || tops.back() != top) tops.push_back(top);
    }
    EXPECT_EQ(tops, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(b.touch_w, 56);
    EXPECT_EQ(b.shot_w, 56);
    EXPECT_EQ(b.touch_h, 40);
    // Right at 1/2 px a frame for 14 * 8 + 3 * 31 frames, seven jumps of 7.5 px left.
    EXPECT_EQ(pixels(b.head.x), x0 + ((14 * 8 + 3 * 31) * 128 - 7 * 1920) / 256);
    // 60 frames standing, then the attack scheduler.
    run_frames(59);
    EXPECT_EQ(b.handler_active, kHandlerAnimStep);
    run_frames(2);
    EXPECT_EQ(b.handler_active, stage_bosses_id(kSbBoss5AttackScheduler));
}

TEST_F(Mira2MissileBattery, VolleysFollowTheListCountingOnlyBetweenThemWithATargetEach) {
    place_player(0, 60, 40);
    place_player(1, 60, 200);
    game_state.flow.players_in_game = 2;
    GameObject& b = armed();
    const Boss5Work& w = boss5_work(b);
    struct Volley {
        int start, end;
        const ObjectHead* target;
    };
    std::vector<Volley> volleys;
    int volley_launches = 0;
    std::vector<int> launches_per_volley;
    NewObjects made;
    for (int f = 0; f < 2400; ++f) {
        const bool was = w.attack == 'A';
        run_frame();
        const int launched = made.since_last()[kParamBoss5Missile];
        // Each missile takes its volley's target.
        for (const GameObject* o : made.made())
            if (o->head.param == kParamBoss5Missile) {
                EXPECT_EQ(boss5_missile_work(const_cast<GameObject&>(*o)).target.get(), w.target.get()) << f;
            }
        if (!was && w.attack == 'A') {
            volleys.push_back({f, -1, w.target.get()});
            volley_launches = 0;
        }
        volley_launches += launched;
        if (was && w.attack != 'A') {
            volleys.back().end = f;
            launches_per_volley.push_back(volley_launches);
        }
    }
    ASSERT_GE(volleys.size(), 19u);
    // Groups of 3, 3, 4, 3 and 5 volleys, then the list again: gaps between
    // groups are 100 frames longer than within a group.
    std::vector<int> gaps;
    for (size_t i = 1; i < volleys.size() && volleys[i - 1].end >= 0; ++i) gaps.push_back(volleys[i].start - volleys[i - 1].end);
    const int within = gaps[0];
    std::vector<int> groups = {1};
    for (int g : gaps) {
        if (g == within) {
            ++groups.back();
        } else {
            EXPECT_EQ(g, within + 100);
            groups.push_back(1);
        }
    }
    groups.pop_back();  // the last group may be cut off
    EXPECT_EQ(std::vector<int>(groups.begin(), groups.begin() + 6), (std::vector<int>{3, 3, 4, 3, 5, 3}));
    // Four launches a volley, 8 frames apart: a volley runs 24 frames.
    for (size_t i = 0; i + 1 < volleys.size(); ++i) EXPECT_EQ(volleys[i].end - volleys[i].start, 24) << i;
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(launches_per_volley[i], 4) << i;
    // Targets are chosen per volley: both players are taken.
    std::set<const ObjectHead*> targets;
    for (const Volley& v : volleys) targets.insert(v.target);
    EXPECT_EQ(targets, (std::set<const ObjectHead*>{&game_state.players[0].head, &game_state.players[1].head}));
}

TEST_F(Mira2MissileBattery, AMissileLeavesRightComesBackOnTheTargetsRowAndBursts) {
    PlayerState& p = place_player(0, 100, 180);
    GameObject& b = armed();
    b.handler_active = kHandlerAnimStep;  // no volleys meanwhile
    boss5_work(b).target = &p.head;
    boss5_work(b).launch_index = 1;
    boss5_launch(b, 0);
    GameObject* m = nullptr;
    for (GameObject& o : game_state.objects.pool_b_run)
        if (o.head.state != 0 && o.head.param == kParamBoss5Missile) m = &o;
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->flags, 0x2b);  // ordinary shots pass through it
    // Ten trail puffs, one every second frame, 39 px behind it.
    NewObjects made;
    std::vector<int> trail_frames;
    EXPECT_EQ(boss5_missile_work(*m).launch_index, 1);
    EXPECT_EQ(boss5_work(b).launch_index, 2);
    const int start = pixels(m->head.x);
    EXPECT_EQ(start, pixels(b.head.x) + 8);  // launch point 1
    int frames = 0;
    while (m->flags == 0x2b && frames < 200) {
        const int x = pixels(m->head.x);
        run_frame();
        ++frames;
        if (m->flags == 0x2b) { EXPECT_GT(m->vx, 0); }
        made.since_last();
        for (const GameObject* o : made.made())
            if (o->head.param == kParamBoss5Trail) {
                trail_frames.push_back(frames);
                EXPECT_EQ(pixels(o->head.x), x - 39);
            }
    }
    // At 6 px a frame it passes 416 after `steps` frames and turns in the
    // next; a puff every second frame from the first, ten at most.
    const int steps = (416 - start + 5) / 6;
    EXPECT_EQ(frames, steps + 1);
    std::vector<int> puffs;
    for (int f = 1; f <= steps + 1 && puffs.size() < 10; f += 2) puffs.push_back(f);
    EXPECT_EQ(trail_frames, puffs);
    // Turned and one frame on its way back, off the screen's right.
    EXPECT_EQ(pixels(m->head.x), start + 6 * steps - 6);
    EXPECT_EQ(m->flags, 45);
    EXPECT_EQ(pixels(m->head.y), 180 + boss5_reentry_dy[1]);
    EXPECT_LT(m->vx, 0);
    // It bursts over the target's column (100 / 32 = 3) after its fuse.
    int fuse = boss5_missile_work(*m).fuse;
    EXPECT_EQ(fuse, boss5_fuses[1][3]);
    run_frames(fuse + 1);
    EXPECT_EQ(m->flags, 41);
    EXPECT_EQ(m->touch_w, 16);
    EXPECT_EQ(m->touch_h, 16);
    EXPECT_EQ(m->vx, 0);
}

TEST_F(Mira2MissileBattery, AMissileJoinsClassBsCountWhileItLivesWhateverTheLimit) {
    PlayerState& p = place_player(0, 100, 180);
    GameObject& b = armed();
    boss5_work(b).target = &p.head;
    struct Case {
        uint8_t count, limit;
    };
    const Case cases[] = {{3, 20}, {20, 20}};  // at the limit it is made all the same
    for (const Case& k : cases) {
        SCOPED_TRACE(int{k.count});
        game_state.objects.bullet_count_b = k.count;
        game_state.objects.bullet_limit_b = k.limit;
        boss5_launch(b, 0);
        GameObject* m = nullptr;
        for (GameObject& o : game_state.objects.pool_b_run)
            if (o.head.state != 0 && o.head.param == kParamBoss5Missile) m = &o;
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(game_state.objects.bullet_count_b, k.count + 1);
        b.handler_active = kHandlerAnimStep;  // no more volleys meanwhile
        for (int f = 0; f < 400 && m->head.state != 0; ++f) run_frame();
        EXPECT_EQ(m->head.state, 0);
        EXPECT_EQ(game_state.objects.bullet_count_b, k.count);  // the others' count kept
        b.handler_active = stage_bosses_id(kSbBoss5AttackScheduler);
    }
}

TEST_F(Mira2MissileBattery, AMissileDestroyedBeforeItLeavesNeverComesBack) {
    GameObject& b = armed();
    boss5_work(b).target = &place_player(0, 100, 180).head;
    boss5_launch(b, 0);
    GameObject* m = nullptr;
    for (GameObject& o : game_state.objects.pool_b_run)
        if (o.head.state != 0 && o.head.param == kParamBoss5Missile) m = &o;
    ASSERT_NE(m, nullptr);
    run_frames(3);
    shoot(*m, 10);  // as the mega crash would
    run_frame();
    EXPECT_EQ(m->touch_w, 0);
    EXPECT_EQ(m->handler_active, kHandlerAnimStep);
    for (int f = 0; f < 100 && m->head.state != 0; ++f) {
        EXPECT_NE(m->flags, 45);
        run_frame();
    }
}

TEST_F(Mira2MissileBattery, TheGaugeStepsAtItsThresholdsAndTheEndStartsTheBossDestroyedTask) {
    for (int players : {1, 3}) {
        SCOPED_TRACE(players);
        std::memset(static_cast<void*>(&game_state), 0, sizeof game_state);
        request_rings_reset();
        game_state.flow.players_in_game = static_cast<uint8_t>(players);
        GameObject& b = armed();
        EXPECT_EQ(b.hp, 1600);
        std::vector<int> steps;
        int damage = 0, seen = gauge_steps(b);
        while (damage < 3000 && game_state.flow.collisions_off == 0) {
            shoot(b, 1);
            ++damage;
            run_frames(4);
            if (gauge_steps(b) != seen) {
                steps.push_back(damage);
                seen = gauge_steps(b);
            }
        }
        // Hit points 1100, 800, 500 and 200 or below: one picture each.
        EXPECT_EQ(steps, (std::vector<int>{500, 800, 1100, 1400}));
        EXPECT_EQ(damage, 1600);
        EXPECT_EQ(game_state.flow.collisions_off, 0x88);
        EXPECT_EQ(game_state.slots[5].entry, &boss_destroyed_task);
        EXPECT_EQ(game_state.bosses.boss_focus.get(), &b);
        EXPECT_EQ(game_state.bosses.boss_spread_x, 64);
        EXPECT_EQ(game_state.bosses.boss_spread_y, 64);
        EXPECT_EQ(b.touch_w, 0);
        EXPECT_EQ(b.shot_w, 0);
        const GameObject& wall = (&b)[1];
        EXPECT_EQ(wall.block_w, 0);  // the wall opens
        EXPECT_EQ(wall.block_h, 0);
        EXPECT_EQ(b.handler_active, kHandlerAnimStep);
    }
}

TEST_F(Mira2MissileBattery, ShotDownInACycleOfPlayItsEndHandsTheStageClearToSlot0) {
    const StageClearSeen seen = shoot_down_in_a_cycle(
        6000,
        [] {
            game_state.players[0].head.state = kPlayerNormal;
            game_state.players[0].head.x = fixed(60);
            game_state.players[0].head.y = fixed(128);
            game_state.flow.players_in_game = 1;
            make(4988);
        },
        []() -> GameObject* {
            GameObject* b = body();
            return b && b->flags == 0x05 ? b : nullptr;
        });
    EXPECT_TRUE(seen.clear_in_slot_0);
    EXPECT_TRUE(seen.request_byte);
    EXPECT_GE(seen.bursts, 1);
    EXPECT_GT(seen.task_5_entry_seen, 20 * 6 - 2);
}

}  // namespace
