// The frame step of the system tasks' frame loops: one frame of sleep, the
// object-freeze flags cleared, the sprite builder reset, the object pass, the
// sprite table built, the frame-ready counts raised.
#pragma once

namespace morevant {

void xr_wait_frame_and_run_objects();

}  // namespace morevant
