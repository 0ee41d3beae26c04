// The frame routine: at the start of every frame of the scheduler, it ends
// play when the stage flow asked, turns the display state into this buffer's
// primitives and ordering table, starts at most two queued sounds, presents
// the previous picture, draws this one and reads the pads.
#pragma once
#include <cstdint>

namespace mira2 {

void frame_update();

// Step 6: takes sound requests from a 64-slot ring (255 free) at its read
// index until two have counted; a request equal to the last one taken is
// consumed without starting again, codes 33 and up start effect code - 33,
// codes below 18 music, 18-32 are dropped.
void sound_requests_start(uint8_t* ring, uint8_t* read_index);

}  // namespace mira2
