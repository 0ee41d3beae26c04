// The training mode's task while it is not in the tree: play kinds 2 and 3
// play as the fight task's game. Goes when its owner lands.
#pragma once

namespace galvo {

[[noreturn]] void training_task();

}  // namespace galvo
