/*
 * Each select step counts itself and raises the finished flag at once; nothing here lowers that
 * flag again.
 */
#include "games/galvo/engine/select/select_seam.h"

#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/pending_f-task.h"

namespace galvo {

uint8_t select_finished;
uint8_t arcade_select_lists[2][16];

void select_step() {
    ++pending::select_steps;
    select_finished = 1;
}
void select_style1_step() { select_step(); }
void next_opponent_step() { game_flow.step = 2; }

}  // namespace galvo
