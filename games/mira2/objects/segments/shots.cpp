// The shots group's segment of the game's routine tables: its handlers, script
// call routines, script blocks, spawners and event routines, by index (an id
// is routine_id(kSegment..., index), engine/routines.h). The shots' own
// handlers and step-list calls are in the shot routine tables
// (shots/shot_table.cpp); their step lists are this segment's script blocks.
#include "games/mira2/objects/engine/routines.h"
#include "games/mira2/objects/shots/step_lists.h"

namespace mira2 {

const ObjectRoutines shots_routines = {nullptr, 0, nullptr, 0, shot_script_blocks, kShotBlockCount,
                                       nullptr, 0, nullptr, 0};

}  // namespace mira2
