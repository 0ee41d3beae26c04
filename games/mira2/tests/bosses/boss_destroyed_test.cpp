// The boss-destroyed task in a cycle of play: twenty bursts six frames apart
// around the focus, the wait for a living player and for a mega crash's end,
// the stage-clear request with stage_clear's task in slot 0, the explosions
// going on until the request is answered and after; the bursts' spread.
#include <gtest/gtest.h>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/tasks/tasks.h"
#include "games/mira2/objects/bosses/boss_destroyed.h"
#include "games/mira2/objects/engine/object_area.h"
#include "games/mira2/tests/bosses/waves_fixture.h"
#include "games/mira2/tests/task_fixture.h"

namespace {

using namespace mira2;
using namespace mira2_test;

struct Script {
    int player_from;  // the frame a player comes alive
    int crash_until;  // the frame the mega crash's flash ends (0 none)
};
struct Seen {
    int request_frame = -1;  // the frame slot 0 got the stage clear
    int bursts_at_request = 0;
    bool request_byte = false;
    int bursts_after = 0;  // 30 frames after the request was answered
};

Script g_script;
Seen g_seen;
int g_answered = -1;

int bursts() {
    int n = 0;
    for (const GameObject& o : game_state.objects.pool_a) n += o.head.state != 0 && o.head.param == kParamBossDebris;
    return n;
}

// Slot 7: the scripted player and crash, and the stand-in for the stage flow
// (it takes the request, puts the clock back in slot 0 and answers at once).
[[noreturn]] void watcher() {
    for (;;) {
        if (g_frame == g_script.player_from) game_state.players[1].head.state = kPlayerNormal;
        if (g_frame == g_script.crash_until) game_state.shots.crash_flash = 0;
        if (g_seen.request_frame < 0 && game_state.slots[0].entry == &boss_stage_clear_task) {
            g_seen.request_frame = g_frame;
            g_seen.bursts_at_request = bursts();
            g_seen.request_byte = game_state.flow.clear_pending == kGameTrue;
            task_create(0, clock_task);  // the clock back in place of the stage clear
            game_state.flow.clear_pending = 0;
            g_answered = g_frame;
        }
        if (g_answered >= 0 && g_frame == g_answered + 30) {
            g_seen.bursts_after = bursts() - g_seen.bursts_at_request;
            game_state.leave_flag = 1;
        }
        task_sleep(1);
    }
}

Seen run(const Script& s) {
    g_script = s;
    g_seen = {};
    g_answered = -1;
    run_cycle(400, [] {
        GameObject& focus = game_state.objects.pool_a[39];
        focus.head.state = kObjActive;
        focus.head.x = fixed(200);
        focus.head.y = fixed(120);
        if (g_script.player_from == 0) game_state.players[1].head.state = kPlayerNormal;
        if (g_script.crash_until > 0) game_state.shots.crash_flash = 5;
        boss_destroyed_start(focus, 64, 128);
        task_create(7, watcher);
    });
    return g_seen;
}

TEST(Mira2BossDestroyed, TwentyBurstsThenTheStageClearWhenAPlayerLivesAndNoCrashRuns) {
    struct Case {
        Script script;
        int request_frame;  // 20 bursts 6 frames apart, plus the waits
    };
    const Case cases[] = {
        {{0, 0}, 120},
        {{50, 0}, 50 + 19 * 6},  // the first burst, then held until frame 50
        {{0, 200}, 200},         // held after the bursts until the crash ends
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.script.player_from << " " << k.script.crash_until);
        const Seen seen = run(k.script);
        EXPECT_NEAR(seen.request_frame, k.request_frame, 1);
        EXPECT_EQ(seen.bursts_at_request, kBossDebrisBursts);
        EXPECT_TRUE(seen.request_byte);
        // Once answered it goes on: a burst every 6 frames.
        EXPECT_NEAR(seen.bursts_after, 5, 1);
    }
}

using Mira2BossDebris = BossesTest;

TEST_F(Mira2BossDebris, BurstsLieInsideTheSpreadAroundTheFocus) {
    GameObject& focus = game_state.objects.pool_a[39];
    focus.head.state = kObjActive;
    focus.head.x = fixed(200);
    focus.head.y = fixed(150);
    game_state.bosses.boss_focus = &focus;
    game_state.bosses.boss_spread_x = 64;
    game_state.bosses.boss_spread_y = 16;
    int min_x = 1000, max_x = -1000, min_y = 1000, max_y = -1000;
    for (int i = 0; i < 39; ++i) {
        boss_debris();
        const GameObject& d = game_state.objects.pool_a[i];
        ASSERT_EQ(d.head.param, kParamBossDebris);
        min_x = std::min(min_x, int{pixels(d.head.x)});
        max_x = std::max(max_x, int{pixels(d.head.x)});
        min_y = std::min(min_y, int{pixels(d.head.y)});
        max_y = std::max(max_y, int{pixels(d.head.y)});
    }
    EXPECT_GE(min_x, 200 - 64);
    EXPECT_LE(max_x, 200 + 63);
    EXPECT_GE(min_y, 150 - 16);
    EXPECT_LE(max_y, 150 + 15);
    EXPECT_LT(min_x, 200 - 20);  // spread, not all on the focus
    EXPECT_GT(max_x, 200 + 20);
    boss_debris();  // pool A full: nothing, nothing broken
    EXPECT_EQ(used(game_state.objects.pool_a, kPoolASlots), kPoolASlots);
}

}  // namespace
