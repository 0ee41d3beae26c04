// The engine core's game-frame counter.
#pragma once
#include <cstdint>

namespace galvo {

extern uint32_t frame_counter;

}  // namespace galvo
