// A table of the world's outside calls a test puts in force in place of the
// game's (null the game's), to see what the world asks of them; gives the one
// it replaces. The test programs are linked with world_outside wrapped
// (games/mira2/CMakeLists.txt): every caller reaches the test's table while
// it is in force.
#pragma once

#include "games/mira2/objects/world/outside_calls.h"

namespace mira2 {

const WorldOutside* world_outside_use(const WorldOutside* calls);

}  // namespace mira2
