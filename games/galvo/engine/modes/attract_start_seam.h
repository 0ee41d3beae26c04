// The attract cycle's START while the attract cycle is not in the tree: a
// pad's START while no side plays starts a game for that pad's side as the
// title menu's start does. Goes when the attract cycle lands (it polls START
// itself).
#pragma once

namespace galvo {

// True when START was newly pressed on a pad and the title-menu task took
// slot 0 (pad 1: side 0, pad 2: side 1).
bool attract_start_check();

}  // namespace galvo
