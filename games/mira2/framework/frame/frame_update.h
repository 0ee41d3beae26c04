// The frame routine: at the start of every frame of the scheduler, it ends
// play when the stage flow asked, turns the display state into this buffer's
// primitives and ordering table, starts at most two queued sounds, presents
// the previous picture, draws this one and reads the pads.
#pragma once

namespace mira2 {

void frame_update();

}  // namespace mira2
