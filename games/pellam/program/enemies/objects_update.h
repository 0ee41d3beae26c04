// The object pass of a play frame: everything that moves, in a fixed order.
#pragma once

namespace pellam {

// Once a frame from the play routines: the crafts, the stage, the shots, the
// ground objects and the item requests; then, once the start banner is over
// (script_delay 0), the items and every enemy group, and clear_request ends.
// While the banner shows, the first records of wave A hold its letters.
void tr_objects_update();

}  // namespace pellam
