// The test card: a root task the tests and the benchmark put in slot 0 of a
// cycle of play (cycle_root_task) in place of the game flow. It loads stage
// 1's graphics, maps and object data and shows sprites, both scroll planes and
// the three text planes in the game's layer order, with palette cycling, in
// display modes 0, 1 and 2 in turn (240 frames each; first at the player's
// screen size and wallpaper, then inside a frame of wallpaper at screen size
// 0), with its stage's music and sound requests now and then. It runs sixteen
// tasks that sleep whole frames (slot n sleeps n + 1 frames a turn) and counts
// their turns; the cycle ends on the shell's leave request (the pause menu's
// end of play), and with the title up and no game running, game_main_loop
// leaves the module through game_quit.
#pragma once
#include <cstdint>

#include "games/mira2/framework/flow/game_flow.h"
#include "games/mira2/framework/state/game_state.h"

namespace mira2 {

[[noreturn]] void test_card_task();
// Turns each slot's task has had since the test card started.
extern uint32_t test_card_turns[kTaskSlotCount];
// Non-zero: the card at full load, every entry of the sprite list moving and
// every cell of the three text planes holding a character (the benchmark's
// frame); 0, the card's few sprites and texts.
extern uint8_t test_card_full_load;

}  // namespace mira2
