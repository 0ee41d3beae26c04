// The fight's pause hook while the stage palette animators and the pause
// hook are not in the tree: no pause. Goes when its owner lands.
#pragma once
#include <cstdint>

namespace galvo {

// 0: the fight frame runs its normal step.
int32_t fight_pause_hook();

}  // namespace galvo
