// Routines the scenery families call that other parts of the game write;
// minimal stand-ins (pending_m2-scenery.cpp) until those parts are in.
#pragma once
#include <cstdint>

#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

// A blinking weak-point marker at the spawn point (pool A); null when the
// pool is full.
GameObject* spawn_blink_marker();

}  // namespace mira2
