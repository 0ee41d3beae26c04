// Routine tables a test puts in force in place of the game's: its own, which
// then stand alone as segment 0 (null puts the game's back); each call returns
// the ones it replaces (null for the game's). The test programs are linked
// with the segment lookups wrapped (games/mira2/CMakeLists.txt): every id's
// segment comes from the test's tables while they are in force.
#pragma once

#include "games/mira2/objects/engine/routines.h"
#include "games/mira2/objects/shots/shot_routines.h"

namespace mira2 {

const ObjectRoutines* object_routines_use(const ObjectRoutines* routines);
const ShotRoutines* shot_routines_use(const ShotRoutines* routines);

}  // namespace mira2
