// Stand-ins for what the shots, the object pass, the hit tests and the mega
// crash call of the parts that other groups write: the frame chain's other
// phases, the players' aim step and display step, the map probe, the item
// pick-up, the ambient soldiers and the difficulty's bases and bonus.
#pragma once
#include <cstdint>

#include "games/mira2/framework/player_state.h"
#include "games/mira2/objects/engine/game_object.h"
#include "games/mira2/objects/frame_chain.h"

namespace mira2 {


// The homing missiles alive (the tanks' missiles).
extern uint8_t missile_count;

}  // namespace mira2
