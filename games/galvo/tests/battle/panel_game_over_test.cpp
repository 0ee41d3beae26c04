// The panels' part of the game over: a side still in play when the game over
// begins goes into its panel's game-over wait, and once no side is enabled
// the game-over caption may show; a START while nobody plays is the attract
// cycle's, not the player task's.
#include "games/galvo/engine/battle/panels/panel_game_over.h"
#include "games/galvo/engine/battle/panels/panels.h"

#include "games/galvo/tests/battle/battle_flow_guard.h"

namespace {

using namespace galvo;
using PanelGameOverTest = galvo_test::BattleFlowGuard;

constexpr uint16_t kStart = 0x0800;

// The attract cycle polls START itself: the player task leaves a START
// while nobody plays alone.
TEST_F(PanelGameOverTest, StartWhileNobodyPlaysIsTheAttractCyclesNotThePlayerTasks) {
    game_threads_init();
    game_flow = GameFlowState{};
    active_sides = 0;
    panels_off = 1;
    pad_states[0] = PadState{kStart, 0, kStart, 0};
    pad_states[1] = PadState{kStart, 0, kStart, 0};
    player_task_frame();
    EXPECT_EQ(game_thread_slots[0].state, kSlotFree);
    EXPECT_EQ(active_sides, 0);
    EXPECT_EQ(join_request, 0);
}

TEST_F(PanelGameOverTest, ASideStillInPlayWaitsOutItsGameOverThenTheCaptionMayShow) {
    struct Case {
        const char* what;
        uint16_t mode, phase;
        uint8_t mark, sides;
        int frames;
        uint8_t mark_after, sides_after;
    } const cases[] = {
        {"game over begun with side 0 in play: its 128-frame wait", 1, 5, 1, 1, 128, 1, 1},
        {"game over begun with side 0 in play: it leaves", 1, 5, 1, 1, 130, 2, 0},
        {"game over begun with no side", 1, 5, 1, 0, 1, 2, 0},
        {"game over's caption already up", 1, 5, 2, 1, 1, 2, 1},
        {"a round, side 0 in play", 1, 2, 0, 1, 200, 0, 1},
        {"the continue phase", 1, 4, 0, 1, 200, 0, 1},
    };
    for (const Case& c : cases) {
        game_threads_init();
        game_flow = GameFlowState{};
        game_flow.mode = c.mode, game_flow.phase = c.phase;
        game_over_mark = c.mark;
        active_sides = c.sides;
        panels_off = 0;
        for (int s = 0; s < 2; ++s) {
            fighters[s].panel_active = (c.sides >> s & 1) ? 2 : 0;
            fighters[s].panel_state = 0, fighters[s].panel_substep = 0;
        }
        pad_states[0] = pad_states[1] = PadState{};
        for (int f = 0; f < c.frames; ++f) player_task_frame();
        EXPECT_EQ(game_over_mark, c.mark_after) << c.what;
        EXPECT_EQ(active_sides, c.sides_after) << c.what;
        EXPECT_EQ(game_thread_slots[0].state, kSlotFree) << c.what << ": no START, no new game";
    }
}

}  // namespace
