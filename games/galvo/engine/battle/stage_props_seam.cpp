// The stage props' set-up routines while the stage scenery, the special
// stages and the crate stage are not in the tree: no stage spawns props yet.
// Goes when they land (each stage's routine hands its list to
// effect_spawn_list_pools).
#include "games/galvo/engine/battle/planes/stage_spawn.h"

namespace galvo {

const StagePropRoutine stage_prop_routines[kStagePropRoutines] = {};

}  // namespace galvo
