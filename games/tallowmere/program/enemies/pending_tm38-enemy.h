// Spawners of lists E and F that the foot enemies call and whose own forms are
// not built yet. Each stand-in here does the least the callers need.
#pragma once

namespace tallowmere {

// A dust puff, list-F type 20: D0 X, D1 height, D2 depth, D3 parameter, D4 the
// X offset the caller added. Takes a slot of list F and writes its type, the
// position words and the parameter byte +54; nothing when the list is full.
void spawn_f_type20();

}  // namespace tallowmere
