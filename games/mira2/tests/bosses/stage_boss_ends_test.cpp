// The stage bosses' ends in a cycle of play: the fortress and the twin-arm
// boss started as the stage does, worn down by scripted shots through the
// object pass, then slot 5's boss-destroyed task, with a living player and
// no mega crash, runs its 20 bursts, asks for the stage clear (request byte 0x88) and puts
// stage_clear's task in slot 0.
#include <gtest/gtest.h>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/tasks/tasks.h"
#include "games/mira2/objects/bosses/boss_destroyed.h"
#include "games/mira2/objects/bosses/fortress.h"
#include "games/mira2/objects/bosses/twin_arms.h"
#include "games/mira2/objects/hits/hit_tests.h"
#include "games/mira2/objects/shots/player_shot.h"
#include "games/mira2/tests/bosses/waves_fixture.h"
#include "games/mira2/tests/task_fixture.h"

namespace {

using namespace mira2;
using namespace mira2_test;

using Mira2StageBossEnds = BossesTest;

enum class Boss { kFortress, kTwinArms };

struct Seen {
    int request_frame = -1;
    bool request_byte = false;
    bool destroyed_task_in_slot_5 = false;
    int damage = 0;
    int bursts = 0;  // the boss-destroyed task's debris made before the request
};
bool g_debris[kPoolASlots];

Boss g_boss;
Seen g_seen;

GameObject* boss_object() {
    const int16_t param = g_boss == Boss::kFortress ? kParamFortressMain : kParamBoss0Body;
    for (GameObject& o : game_state.objects.pool_a)
        if (o.head.state != 0 && o.head.param == param) return &o;
    return nullptr;
}

// Past the intro or the entrance: the hits count.
bool armed(GameObject& boss) {
    return g_boss == Boss::kFortress ? boss.hp != kFortressIdleHp : boss0_work(boss).vulnerable != 0;
}

void start_boss() {
    if (g_boss == Boss::kFortress) {
        boss3_start(nullptr);
        return;
    }
    game_state.world.plane_a.y = game_state.world.plane_a.prev_y = fixed(496);
    spawn_point(150, 128);
    boss0_spawn(nullptr);
}

// Slot 7: the boss's start, the object pass, a shot of 20 points every 4
// frames while the boss takes hits, and the stand-in for the stage flow.
[[noreturn]] void pass_task() {
    for (;;) {
        if (g_frame == 1) start_boss();
        draw_lists_reset();
        obj_run_slots(game_state.objects.pool_a, kPoolASlots, false);
        obj_run_slots(game_state.objects.pool_b_run, kPoolBRunSlots, false);
        for (int i = 0; i < kPoolASlots; ++i) {
            const GameObject& o = game_state.objects.pool_a[i];
            const bool debris = o.head.state != 0 && o.head.param == kParamBossDebris;
            if (debris && !g_debris[i] && g_seen.request_frame < 0) ++g_seen.bursts;
            g_debris[i] = debris;
        }
        GameObject* boss = boss_object();
        if (boss && g_frame % 4 == 0 && boss->head.state == kObjActive && game_state.flow.collisions_off == 0 &&
            armed(*boss)) {
            const uint16_t before = boss->hp;
            PlayerShot shot{};
            shot.damage = 20;
            shot.x = boss->head.x;
            shot.y = boss->head.y;
            obj_shot_hit(*boss, shot, 0);
            if (boss->hp < before || boss->head.state == kObjDestroyed) g_seen.damage += before < 20 ? before : 20;
        }
        if (g_seen.request_frame < 0 && game_state.slots[0].entry == &boss_stage_clear_task) {
            g_seen.request_frame = g_frame;
            g_seen.request_byte = game_state.flow.clear_pending == kGameTrue;
            g_seen.destroyed_task_in_slot_5 = game_state.slots[5].entry == &boss_destroyed_task;
            task_create(0, clock_task);  // the clock back in place of the stage clear
            game_state.flow.clear_pending = 0;
            game_state.leave_flag = 1;
        }
        task_sleep(1);
    }
}

Seen run(Boss boss, int players) {
    g_boss = boss;
    g_seen = {};
    for (bool& d : g_debris) d = false;
    run_cycle(4000, [players, boss] {
        game_state.flow.players_in_game = static_cast<uint8_t>(players);
        game_state.flow.stage_number = boss == Boss::kFortress ? 3 : 0;
        game_state.objects.bullet_limit_a = game_state.objects.bullet_limit_b = game_state.objects.enemy_limit = 20;
        // A living player, out of the bosses' way.
        game_state.players[1].head.state = kPlayerNormal;
        game_state.players[1].head.x = fixed(24);
        game_state.players[1].head.y = fixed(24);
        game_state.players[1].invuln_timer = 255;
        task_create(7, pass_task);
    });
    return g_seen;
}

TEST_F(Mira2StageBossEnds, ShotDownTheBossHandsTheStageToTheStageClear) {
    struct Case {
        Boss boss;
        int players;
        int damage;  // the hit points of every phase
    };
    const Case cases[] = {
        {Boss::kFortress, 3, 760 + 260 + 260},
        {Boss::kTwinArms, 3, 420},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.boss));
        const Seen seen = run(k.boss, k.players);
        EXPECT_GT(seen.request_frame, 0);
        EXPECT_TRUE(seen.request_byte);
        EXPECT_TRUE(seen.destroyed_task_in_slot_5);
        EXPECT_EQ(seen.damage, k.damage);
        EXPECT_EQ(seen.bursts, kBossDebrisBursts);
    }
}

}  // namespace
