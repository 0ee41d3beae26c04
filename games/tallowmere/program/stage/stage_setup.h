// What a game's start and each stage's set-up reset of the stage's displays:
// the panels, the stage timer and GO prompt, the spawn script and the stage
// end.
#pragma once

namespace tallowmere {

// Game start: the panels, the timer, the GO prompt and the spawn script.
void stage_game_start_reset();
// A stage's set-up (the common set-up list's timers): the stage end's record
// and signal, the spawn script (each stage starts its own script).
void timers_setup();

}  // namespace tallowmere
