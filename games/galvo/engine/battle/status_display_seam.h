// The battle engine's status display while it is not in the tree: nothing of
// its own (the plain battle screen draws the two vitality bars,
// screen_layers_seam.h). Goes when its owner lands.
#pragma once

namespace galvo {

void status_display_setup();
void status_display_update();
void round_win_marks_draw();

}  // namespace galvo
