// The fight's pause hook: the battle engine's fight frame runs its normal
// step while it gives 0. It reads the engine's pausing-side byte, which
// nothing but the clear at start ever writes, so it gives 0 on every frame.
#pragma once
#include <cstdint>

namespace galvo {

extern uint8_t pausing_side;

int32_t fight_pause_hook();

}  // namespace galvo
