// Stand-in for the input ports' frame step, so that the renderer builds on
// its own until it is merged.
#pragma once

namespace tallowmere {

// Reads the pads into the board's input ports (once a displayed frame).
void input_ports_update();

}  // namespace tallowmere
