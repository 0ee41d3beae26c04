/*
 * Passes each screen in a single call by writing the next step or phase straight into game_flow,
 * while counters in pending note the versus, round-end and match-end passes.
 */
#include "games/galvo/engine/screens/screens_seam.h"

#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/judge/match_state.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/pending_f-task.h"

namespace galvo {

uint8_t versus_finished;

namespace {
constexpr uint16_t kGameOverPhase = 5;
}  // namespace

void versus_screen_step() {
    ++pending::versus_steps;
    // The counts are cleared before the flag goes up.
    match_rounds_clear();
    versus_finished = 1;
}

void match_rounds_clear() {
    match_state.round_index = 0;
    match_state.final_round = 0;
    match_state.draw_timeout = 0;
    fighters[0].rounds_won = fighters[1].rounds_won = 0;
}
void round_end_step() {
    ++pending::round_end_steps;
    game_flow.step = 7;
}
void match_end_step() {
    ++pending::match_end_steps;
    game_flow.step = 0;
    game_flow.sub_step = 0;
}
// Step 0 makes the new phase start from its beginning.
void continue_screen_step() { game_flow.phase = kGameOverPhase, game_flow.step = 0; }
void all_clear_step() { continue_screen_step(); }

}  // namespace galvo
