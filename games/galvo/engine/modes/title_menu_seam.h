// The title-menu task while the title menu is not in the tree: only its start
// of a one-player game (choice 1). Goes when the title menu lands.
#pragma once
#include <cstdint>

namespace galvo {

// The side-enable mask the menu's START left (bit 0 pad 1, bit 1 pad 2).
extern uint8_t title_start_mask;

// The task routine of slot 0: starts a one-player game with
// `title_start_mask` as the side-enable mask. Never returns.
[[noreturn]] void title_menu_task();

// Choice 1 of the menu: front mode 2, play kind 0, the side-enable mask,
// `new_game_reset`, the player task in slot 2 and the fight task in this
// task's slot. A side the mask leaves out is a computer fighter.
[[noreturn]] void title_menu_start(uint8_t mask);

}  // namespace galvo
