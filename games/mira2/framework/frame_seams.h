// The frame routine's calls into parts of the game not written yet: the
// module's per-frame wireless step and the frame counter's tick. Their own
// parts take these over.
#pragma once
#include <cstdint>

namespace mira2 {

// The module's per-frame wireless step: 0 while nothing happened.
int32_t net_frame_step();
// Advances the work block's frame counter (wrapping at 8 bits).
void frame_tick();

}  // namespace mira2
