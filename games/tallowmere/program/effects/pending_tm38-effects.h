// A routine of the particles (another folder of the object lists) that the effects call, until
// it lands: the list-F particle's spawner (D0-D2 = X, height, depth; D3 =
// direction; D4 = parameter byte +54), which takes a slot of list F and writes
// its type word 4, position, direction and parameter; nothing when list F is
// full (C set).
#pragma once

namespace tallowmere {

void spawn_f_type4();

}  // namespace tallowmere
