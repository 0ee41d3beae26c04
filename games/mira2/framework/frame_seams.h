// The frame routine's call into a part of the game not written yet: the
// frame counter's tick. Its own part takes it over.
#pragma once
#include <cstdint>

namespace mira2 {

// Advances the work block's frame counter (wrapping at 8 bits).
void frame_tick();

}  // namespace mira2
