// The blinking marker that shows a weak point to shoot (the stronghold's first
// block, the scroll gate's middle, the map bunkers, the four-stage bunker):
// a still object of pool A at the spawn point.
#pragma once
#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

// The marker (param 473) at the spawn point; null when pool A is full. It
// takes no spawn record: its family's record is the one kept.
GameObject* spawn_blink_marker();

}  // namespace mira2
