// The player task's stand-in (player_task_seam.h).
#include "games/galvo/engine/battle/player_task_seam.h"

#include <cstdint>

#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/modes/title_menu_seam.h"
#include "games/galvo/engine/pending_f-score.h"
#include "games/galvo/engine/threads/game_threads.h"

namespace galvo {

namespace {
constexpr uint16_t kStart = 0x0800;
constexpr uint16_t kGameOverPhase = 5;
constexpr int32_t kFlowSlot = 0;
}  // namespace

void player_task_frame() {
    if (game_flow.mode == 1 && game_flow.phase == kGameOverPhase && game_over_mark == 1) active_sides = 0;
    if (game_over_mark == 1 && (active_sides & 3) == 0) game_over_mark = 2;
    if ((active_sides & 3) != 0) return;
    const uint8_t mask =
        uint8_t(((pad_states[0].pressed & kStart) != 0 ? 1 : 0) | ((pad_states[1].pressed & kStart) != 0 ? 2 : 0));
    if (mask == 0) return;
    title_start_mask = mask;
    game_thread_kill(kFlowSlot);
    game_thread_set(kFlowSlot, title_menu_task);
}

void player_task() {
    for (;;) {
        player_task_frame();
        task_sleep(1);
    }
}

}  // namespace galvo
