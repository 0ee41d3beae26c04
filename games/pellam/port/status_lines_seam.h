// The player status and continue lines (PRESS START, CONTINUE, GAME OVER) the
// frame loop draws every frame and resets at start-up and at every game run.
// Not built yet: status_lines_seam.cpp stands in and draws nothing.
#pragma once
#include <cstdint>

namespace pellam {

// Both lines' states, the counter, the deferred starts, the busy mark and the
// top-score owner to their values at a run's start.
void status_cells_reset();
void player_status_draw(int32_t player);
// The wireless status counter the frame loop clears before drawing the lines.
void status_wireless_counter_clear();
void status_counter_step();

}  // namespace pellam
