// The versus mode's task while it is not in the tree: the title menu's
// versus choice plays as the fight task's game of two players. Goes when
// its owner lands.
#pragma once

namespace galvo {

[[noreturn]] void versus_task();

}  // namespace galvo
