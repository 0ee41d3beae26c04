// The frame routine: at the start of every frame of the scheduler, it
// presents the previous picture, draws what the tasks left, starts the queued
// sounds and reads the pads.
#pragma once

namespace mira2 {

void frame_update();

}  // namespace mira2
