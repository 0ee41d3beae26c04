// The game-flow routines that the game modes and task 0 call: new game, lives
// and game over (modes 1, 5, 6), stage set-up and area clear (modes 3, 7) and
// the pads from their own files (included here); the pause path; the
// opening, the title screen and the opening demo (../scenes/).
#pragma once
#include <cstdint>

#include "games/morevant/program/flow/new_game_lives.h"
#include "games/morevant/program/flow/pads_and_demo.h"
#include "games/morevant/program/flow/stage_setup_area_clear.h"
#include "games/morevant/program/scenes/opening_demo.h"
#include "games/morevant/program/scenes/opening_title.h"

namespace morevant {

// The game's pause path in play (outside a demo): START opens the earlier
// edition's in-game menu, which the player closes. Task 0's per-frame
// routine runs it after the input service.
void pause_path();

}  // namespace morevant
