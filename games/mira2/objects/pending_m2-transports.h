// Stand-ins for what the ridden vehicle's group keeps: the work area's
// ridden-vehicle reference (the body its spawner placed), which the stage-4
// events start and steer.
#pragma once

#include "console/kernel/memory.h"
#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

console::Ref32<GameObject>& ridden_vehicle_ref();

}  // namespace mira2
