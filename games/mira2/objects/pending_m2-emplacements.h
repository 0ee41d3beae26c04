// Stand-ins for what the emplacements group calls of parts written later:
// the blinking marker of the stage events.
#pragma once

#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

// A blinking marker at the spawn point (pool A); the marker, or null.
GameObject* spawn_blink_marker();

}  // namespace mira2
