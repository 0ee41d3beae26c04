// The seams the player task calls: START on a pad while no side plays starts
// a game for that pad's side through the title-menu task in slot 0 (the
// attract cycle's start); a side still in play when the game over begins
// goes into its panel's game-over wait, and once no side is enabled the
// game-over caption may show.
#include "games/galvo/engine/battle/panel_flow_seam.h"
#include "games/galvo/engine/battle/panels/panels.h"
#include "games/galvo/engine/modes/attract_start_seam.h"

#include "games/galvo/tests/battle/battle_seams_guard.h"

namespace {

using namespace galvo;
using PanelFlowSeamTest = galvo_test::BattleSeamsGuard;

constexpr uint16_t kStart = 0x0800, kCross = 0x0040;

TEST_F(PanelFlowSeamTest, StartWhileNobodyPlaysStartsAGameForThatPadsSide) {
    struct Case {
        const char* what;
        uint8_t sides;
        uint16_t pressed0, pressed1;
        bool starts;
        uint8_t mask;
    } const cases[] = {
        {"START on pad 1", 0, kStart, 0, true, 1},
        {"START on pad 2", 0, 0, kStart, true, 2},
        {"START on both", 0, kStart, kStart, true, 3},
        {"START with CROSS", 0, kStart | kCross, 0, true, 1},
        {"CROSS alone", 0, kCross, 0, false, 0},
        {"START held, not newly pressed", 0, 0, 0, false, 0},
        {"side 0 already plays", 1, 0, kStart, false, 0},
        {"side 1 already plays", 2, kStart, 0, false, 0},
    };
    for (const Case& c : cases) {
        game_threads_init();
        game_flow = GameFlowState{};
        game_flow.mode = 1, game_flow.phase = 2;
        game_over_mark = 0;
        active_sides = c.sides;
        title_start_mask = 0;
        panels_off = 1;  // the sides' panels are the panels' tests'
        pad_states[0] = PadState{kStart, 0, c.pressed0, 0};
        pad_states[1] = PadState{kStart, 0, c.pressed1, 0};
        player_task_frame();
        EXPECT_EQ(title_start_mask, c.mask) << c.what;
        const GameThreadSlot& slot0 = game_thread_slots[0];
        EXPECT_EQ(slot0.state, c.starts ? kSlotCreate : kSlotFree) << c.what;
        EXPECT_EQ(slot0.entry == title_menu_task, c.starts) << c.what;
        EXPECT_EQ(active_sides, c.sides) << c.what << ": the title menu's start sets the mask, not the task";
    }
}

TEST_F(PanelFlowSeamTest, ASideStillInPlayWaitsOutItsGameOverThenTheCaptionMayShow) {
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
