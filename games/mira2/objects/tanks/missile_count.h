// The homing missiles alive, by the name the mega crash and the player entry
// clear it with: the tanks' word of the work block.
#pragma once
#include <cstdint>

#include "games/mira2/framework/state/game_state.h"

namespace mira2 {

inline uint8_t& missile_count = game_state.tanks.missile_count;

}  // namespace mira2
