#include "games/mira2/framework/state/game_state.h"

#include <cstring>

namespace mira2 {

GameState game_state;

namespace {
BootBlock g_own_boot_block;
}

BootBlock* boot_block = &g_own_boot_block;

void game_state_clear() {
    const uint8_t leave = game_state.leave_flag;
    // All zero is every word's start, a null reference among them.
    std::memset(static_cast<void*>(&game_state), 0, sizeof game_state);
    game_state.leave_flag = leave;
}

}  // namespace mira2
