/*
 * Counts each request for the title letters and raises the screen's step flag in the same call;
 * the count only grows here, and the marks start at 0.
 */
#include "games/galvo/engine/battle/flow_services_seam.h"

#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/screens/screen_state.h"
#include "games/galvo/engine/select/select_screens.h"

namespace galvo {

namespace pending {
int letters_spawned = 0;
}  // namespace pending

uint8_t title_mark = 0;
uint8_t title_marks[2] = {};

void title_letters_spawn() {
    ++pending::letters_spawned;
    screen_step_flag = 1;
}

}  // namespace galvo
