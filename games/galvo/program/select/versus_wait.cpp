// GALVO's wait of the next-opponent screen: 60 frames, then the map's
// travelling marker.
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/select/select_forms.h"
#include "games/galvo/engine/select/select_screens.h"

namespace galvo {

void versus_wait_step() {
    if (--game_flow.timers[2] > 0) return;
    map_flight_spawn(run_state.previous_stage, run_state.stage);
    game_flow.detail = 1;
}

}  // namespace galvo
