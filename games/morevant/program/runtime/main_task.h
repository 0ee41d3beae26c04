// The game's main task, the program of system-task entry 0: the display in a
// known state, the values the port keeps across restarts taken over, then
// the game-mode loop for ever.
#pragma once

namespace morevant {

// Interrupt image off, forced blank, the scroll words cleared; $02F2 = 15,
// the mode $0278 = 0; the saved options copied into the game
// (restore_options); $1FDD = the port's kept copy; after a restart by the
// port (its restart flag, then cleared) the sub-state $0279 = 1, which skips
// the opening; then xr_game_mode_dispatch with A = $0278, for ever.
[[noreturn]] void xr_game_main_task();

}  // namespace morevant
