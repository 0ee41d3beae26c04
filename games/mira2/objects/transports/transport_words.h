// The transports' words of the work block (GameState::transports): the
// transport the spawn list placed last, which the boarding events start,
// steer and park. 0 at the start of a cycle of play.
#pragma once

#include "console/kernel/memory.h"
#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

struct TransportWords {
    console::Ref32<GameObject> current_transport;
};

}  // namespace mira2
