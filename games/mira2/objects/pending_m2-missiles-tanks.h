// Stand-ins for what the tanks' exhaust-rate calls use of the grenadier,
// whose family another group writes: its legs' `smoke_on` byte.
#pragma once
#include <cstdint>

#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

// The grenadier legs' `smoke_on` byte: the mask of the frames that emit an
// exhaust puff (0 none).
uint8_t& grenadier_smoke_on(GameObject& legs);

}  // namespace mira2
