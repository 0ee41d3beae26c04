// The ride group's words of the work block (GameState::ride): the stage's
// ridden vehicle, which the stage 4 events start and steer and the air
// strike's rockets come down around, and the strike's re-entry pattern. 0 at
// the start of a cycle of play.
#pragma once
#include <cstdint>

#include "console/kernel/memory.h"
#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

struct RideWords {
    console::Ref32<GameObject> ridden_vehicle;  // the body spawn_ridden_vehicle placed
    uint8_t strike_pattern;                     // 0-3: the rockets' re-entry offsets
};

}  // namespace mira2
