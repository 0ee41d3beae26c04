// The first edition's wait of the next-opponent screen: once its timer has
// run out, a bonus stage or stage 8 goes on at once (the travelling marker's
// done signal raised, as the engine's select raises its intro signal for a
// special stage); otherwise, once the map's markers have raised the screen's
// wait byte, the travelling marker flies from the previous stage to the
// current one. A screen where no marker counts (none could be spawned) goes
// on without the byte, so it never waits for good.
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/select/select_forms.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/qv2/program/screens/portrait_objects.h"

namespace galvo {

namespace {
constexpr uint16_t kStage8 = 8;
constexpr int8_t kArrived = -1;

bool a_marker_counts() {
    for (const EffectObject& o : effect_pool)
        if (portrait_counts(o)) return true;
    return false;
}
}  // namespace

void versus_wait_step() {
    if (game_flow.timers[2] > 0) --game_flow.timers[2];
    if (game_flow.timers[2] > 0) return;
    if (run_state.special_stage || run_state.stage == kStage8) {
        flow_signal = kArrived;
        game_flow.detail = 1;
        return;
    }
    if (portrait_wait == 0 && a_marker_counts()) return;
    portrait_wait = 0;
    map_flight_spawn(run_state.previous_stage, run_state.stage);
    game_flow.detail = 1;
}

}  // namespace galvo
