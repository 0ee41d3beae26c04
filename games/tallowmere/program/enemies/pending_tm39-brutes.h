// The section transition's spawner, which a later part of the stage code
// brings and the vanishing thrower calls, declared by its own name and
// registers, with a least stand-in in pending_tm39-brutes.cpp (noted in the
// seam log).
#pragma once

namespace tallowmere {

// D3 = section row: a slot of list D's lower half, else of its upper half
// (none: nothing); active 1, type 20, +54 = D3, word +100 = 120.
void spawn_d_type20();

}  // namespace tallowmere
