// The shots group's segment of the game's routine tables: its handlers, script
// call routines, script blocks, spawners and event routines, by index (an id
// is routine_id(kSegment..., index), engine/routines.h).
#include "games/mira2/objects/engine/routines.h"

namespace mira2 {

const ObjectRoutines shots_routines = {nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0};

}  // namespace mira2
