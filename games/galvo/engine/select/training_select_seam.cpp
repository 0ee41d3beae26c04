/*
 * Both steps use the same pending counter and finished flag as select_step, and leave the choices
 * untouched.
 */
#include "games/galvo/engine/select/training_select_seam.h"

#include "games/galvo/engine/pending_f-task.h"
#include "games/galvo/engine/select/select_seam.h"

namespace galvo {

void select_list_step() {
    ++pending::select_steps;
    select_finished = 1;
}

void select_grid_step() {
    ++pending::select_steps;
    select_finished = 1;
}

}  // namespace galvo
