/*
 * Only counts the update calls; the set-up and the win marks do nothing.
 */
#include "games/galvo/engine/battle/status_display_seam.h"

#include "games/galvo/engine/pending_f-task.h"

namespace galvo {

void status_display_setup() {}
void status_display_update() { ++pending::status_updates; }
void round_win_marks_draw() {}

}  // namespace galvo
