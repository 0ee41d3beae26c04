// The panels' part of the game over.
#include "games/galvo/engine/battle/panels/panel_game_over.h"

#include <cstdint>

#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/modes/mode_state.h"

namespace galvo {

namespace {
constexpr int16_t kGameMode = 1, kGameOverPhase = 5;
constexpr uint8_t kGameOverState = 4;
}  // namespace

void panel_flow_link() {
    // Clearing panel_active hands the side to panel_step, which skips active sides; state 4 with
    // sub-step 0 makes it start game_over from its first step.
    if (game_flow.mode == kGameMode && game_flow.phase == kGameOverPhase && game_over_mark == 1) {
        for (FighterRecord& f : fighters) {
            if (!f.panel_active) continue;
            f.panel_active = 0;
            f.panel_state = kGameOverState;
            f.panel_substep = 0;
        }
    }
    // Both bits must be clear: game_over drops a side's bit when its wait ends, so one side still
    // waiting holds the mark at 1.
    if (game_over_mark == 1 && (active_sides & 3) == 0) game_over_mark = 2;
}

}  // namespace galvo
