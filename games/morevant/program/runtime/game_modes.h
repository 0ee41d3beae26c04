// The game modes and the title flow: the dispatcher of the game-mode byte
// $7E:0278 (with its sub-state $0279), the title mode's six sub-states (the
// opening, the title, the attract demo, the start of a game), and the two
// one-step modes back to the title. Here the shell is told of the start of
// play (game event 3), its end-of-play update runs and the pause-menu button
// of pad 0 is locked while the title shows.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint32_t kGameMode = 0x0278, kGameSubState = 0x0279;

// A = the mode: its routine (0 title, 1 new game, 2 stage name, 3 stage
// set-up, 4 play, 5 and 6 a life lost, 7 area clear, 8 the game-over screen
// then the title, 9 the title, 11 the ending). Mode 10 (port_noop_hook (4, 0,
// 0, 0)) and modes of 12 and up change nothing and wait a frame.
void xr_game_mode_dispatch();
// Mode 0: the title's sound bank and data part, the title-menu flag cleared,
// then sub-state 0 the opening, 1 and 3 the title, 2 the attract demo, 4 back
// to 0, 5 the start of a game; another sub-state changes nothing and waits a
// frame.
void xr_title_mode();
void xr_title_open();
void xr_title_reset();
void xr_attract_demo_start();
void xr_title_substate_clear();
void xr_game_start();
void xr_mode_to_title();
void xr_mode_end_to_title();

// The program's own data word that marks the first game start of the module
// (2 at the module's start, 0 after the first start, 1 after a delayed one).
extern uint16_t first_start_marker;
// The shell's game event hook as the game calls it (a test puts its own).
extern void (*game_event_report)(int32_t event, int32_t value);
// The module's start: the marker 2 again, the opening demo not yet played.
void game_modes_cells_reset();

}  // namespace morevant
