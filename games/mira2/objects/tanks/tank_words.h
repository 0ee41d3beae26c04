// The tanks' words of the work block (GameState::tanks): the game-wide
// counts of tanks, of boardable tanks and of homing missiles alive.
#pragma once
#include <cstdint>

namespace mira2 {

struct TankWords {
    uint8_t tank_count;       // tanks alive; the guarded spawners wait while 2 or more
    uint8_t crew_tank_count;  // boardable tanks alive; at most players_in_game
    uint8_t missile_count;    // homing missiles alive; no tank fires while above 2
};

}  // namespace mira2
