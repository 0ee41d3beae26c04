// The battle engine's pause while its pause menu is not in the tree: no side
// pauses. Goes when its owner lands.
#pragma once
#include <cstdint>

namespace galvo {

// The side owning the pause, -1 none.
extern int8_t pause_owner;

// 0 while no side has paused the game (always, here: the fight's pause hook
// runs first and finds no pause).
int32_t pause_step();

}  // namespace galvo
