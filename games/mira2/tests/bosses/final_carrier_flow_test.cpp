// The final carrier in a cycle of play with the game flow: a climb past the
// main plane's end fails the last stage (the retry texts, the same stage
// prepared again); both hulls destroyed by scripted shots end in the boss's
// explosions, the stage clear and the ending.
#include <gtest/gtest.h>

#include <string>

#include "games/mira2/framework/flow/game_flow.h"
#include "games/mira2/framework/text/text_planes.h"
#include "games/mira2/objects/bosses/boss_destroyed.h"
#include "games/mira2/objects/carrier/final_carrier.h"
#include "games/mira2/objects/hits/hit_tests.h"
#include "games/mira2/objects/pass/object_pass.h"
#include "games/mira2/objects/segments/carrier_ids.h"
#include "games/mira2/objects/shots/player_shot.h"
#include "games/mira2/objects/stage_clock/stage_clock.h"
#include "games/mira2/tests/flow/flow_fixture.h"

namespace {

using namespace mira2;
using namespace mira2_test;

// What the observer saw.
struct CarrierRun {
    bool built = false;
    bool failed_mark = false, boss_dying = false, destroyed_task = false, stage_clear_task = false;
    bool retry_texts[2] = {false, false};
    bool prepared_again = false, ending = false;
    uint8_t stage_number = 0xFF, final_cleared = 0;
    uint32_t first_bonus = 0;
    // The scroll and ambient words the stage is prepared again with: the
    // carrier's locks are gone, the camera follows the players again.
    uint8_t limits_base = 0xFF, scroll_enabled = 0xFF, bg_scroll_hold = 0xFF, ambient_off = 0xFF;
};
CarrierRun g_run;
bool g_shoot = false;

// The text plane 0 shows at (column, row) onward, `n` cells.
std::string shown(int column, int row, int n) {
    std::string s;
    TextCursor cell = text_cell_address(column, row, 0);
    for (int i = 0; i < n; ++i, cell = text_cell_next(cell)) s += static_cast<char>(text_cell_glyph(cell) & 0xFF);
    return s;
}

GameObject* body() {
    for (GameObject& o : game_state.objects.pool_b_run)
        if (o.head.state != 0 && o.head.param == kParamFinalCarrier) return &o;
    return nullptr;
}

// Slot 0: the last stage with player 1 in play, the carrier built, then the
// play frame's object pass (shooting the body each frame when asked) until
// it hands over to the stage flow, which stage_clear then runs.
void last_stage_body() {
    GameFlowWords& f = game_state.flow;
    f.play_state = kPlayRunning;
    f.stage_number = 6;
    f.players_in_game = 1;
    f.continue_state[0] = kContinueInPlay;
    PlayerState& p = game_state.players[0];
    p.head.state = kPlayerNormal;
    p.head.x = 100 * 65536;
    p.head.y = 128 * 65536;
    p.health = p.bar_health = p.max_health = 40;
    g_run.built = carrier_event(nullptr) == 1;
    if (!g_run.built) return;
    if (!g_shoot) {
        body()->handler_active = carrier_id(kFcClimb);
        final_carrier_work(*body()).speed_level = 7;  // 2.5 pixels a frame
    }
    for (;;) {
        GameObject* b = body();
        if (g_shoot && b && f.collisions_off == 0) {
            PlayerShot shot{};
            shot.damage = 40;
            shot.x = b->head.x;
            shot.y = b->head.y;
            b->hit_timer = 0;
            obj_shot_hit(*b, shot, 0);
        }
        if (object_pass().next == stage_clear) break;
    }
    stage_clear();
}

bool observe(int) {
    const GameFlowWords& f = game_state.flow;
    g_run.failed_mark |= f.collisions_off == kCarrierFailedMark;
    g_run.boss_dying |= f.collisions_off == 136;
    g_run.destroyed_task |= game_state.slots[5].state != kTaskFree && game_state.slots[5].entry == &boss_destroyed_task;
    g_run.stage_clear_task |= game_state.slots[0].entry == &boss_stage_clear_task;
    g_run.retry_texts[0] |= shown(22, 12, 9) == "THE ENEMY";
    g_run.retry_texts[1] |= shown(22, 14, 12) == "TRY IT AGAIN";
    if (g_run.first_bonus == 0) g_run.first_bonus = digits_value(f.stage_bonus);
    if (f.final_cleared) g_run.final_cleared = f.final_cleared;
    if (game_state.screens.saved_player_state[0] == kPlayerNormal) {
        g_run.ending = true;
        return true;
    }
    if (game_state.slots[1].entry == time_limit_task && f.stage_phase == 0) {
        g_run.prepared_again = true;
        g_run.stage_number = f.stage_number;
        g_run.limits_base = game_state.world.scroll_limits_base;
        g_run.scroll_enabled = game_state.world.scroll_enabled;
        g_run.bg_scroll_hold = game_state.world.bg_scroll_hold;
        g_run.ambient_off = game_state.stage.ambient_off;
        return true;
    }
    return false;
}

CarrierRun run(bool shoot, int frames) {
    g_run = {};
    g_shoot = shoot;
    run_flow(last_stage_body, observe, frames);
    return g_run;
}

TEST(Mira2FinalCarrierFlow, AClimbPastThePlanesEndShowsTheRetryAndPreparesTheLastStageAgain) {
    const CarrierRun r = run(false, 4000);
    ASSERT_TRUE(r.built);
    EXPECT_TRUE(r.failed_mark);
    EXPECT_TRUE(r.retry_texts[0]);
    EXPECT_TRUE(r.retry_texts[1]);
    EXPECT_FALSE(r.boss_dying);
    EXPECT_TRUE(r.prepared_again);
    EXPECT_EQ(r.stage_number, 6) << "the same stage";
    EXPECT_EQ(r.limits_base, 0) << "the scroll free to the right";
    EXPECT_EQ(r.scroll_enabled, 0);
    EXPECT_EQ(r.bg_scroll_hold, 0) << "the camera drives plane A";
    EXPECT_EQ(r.ambient_off, 0);
    EXPECT_EQ(r.final_cleared, 0);
    EXPECT_EQ(r.first_bonus, 0u) << "no tally";
}

TEST(Mira2FinalCarrierFlow, BothHullsDestroyedClearTheLastStageAndRunTheEnding) {
    const CarrierRun r = run(true, 5000);
    ASSERT_TRUE(r.built);
    EXPECT_FALSE(r.failed_mark);
    EXPECT_TRUE(r.boss_dying);
    EXPECT_TRUE(r.destroyed_task);
    EXPECT_TRUE(r.stage_clear_task);
    EXPECT_EQ(r.final_cleared, kGameTrue);
    EXPECT_EQ(r.first_bonus, 100000u);
    EXPECT_TRUE(r.ending);
    EXPECT_FALSE(r.prepared_again);
}

}  // namespace
