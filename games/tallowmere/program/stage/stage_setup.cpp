/*
 * Groups the resets by occasion: the panels, timer and GO prompt are reset only at a game's start,
 * the stage end only at a stage's set-up, and the spawn script at both.
 */
#include "games/tallowmere/program/stage/stage_setup.h"

#include "games/tallowmere/program/stage/go_prompt.h"
#include "games/tallowmere/program/stage/spawn_script.h"
#include "games/tallowmere/program/stage/stage_end.h"
#include "games/tallowmere/program/stage/stage_timer.h"
#include "games/tallowmere/program/stage/status_panels.h"

namespace tallowmere {

void stage_game_start_reset() {
    panels_init();
    stage_timer_reset();
    go_prompt_reset();
    spawn_script_reset();
}

void timers_setup() {
    stage_end_reset();
    spawn_script_reset();
}

}  // namespace tallowmere
