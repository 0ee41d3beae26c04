/*
 * Folds a newly pressed START on either pad into a mask, bit 0 for pad 1 and bit 1 for pad 2, and
 * stores it before slot 0 is switched to the title-menu task.
 */
#include "games/galvo/engine/modes/attract_start_seam.h"

#include <cstdint>

#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/modes/title_menu_seam.h"
#include "games/galvo/engine/threads/game_threads.h"

namespace galvo {

namespace {
constexpr uint16_t kStart = 0x0800;
constexpr int32_t kFlowSlot = 0;
}  // namespace

bool attract_start_check() {
    const uint8_t mask =
        uint8_t(((pad_states[0].pressed & kStart) != 0 ? 1 : 0) | ((pad_states[1].pressed & kStart) != 0 ? 2 : 0));
    if (mask == 0) return false;
    title_start_mask = mask;
    game_thread_kill(kFlowSlot);
    game_thread_set(kFlowSlot, title_menu_task);
    return true;
}

}  // namespace galvo
