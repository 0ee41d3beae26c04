/*
 * Defines the shared missile counter, which starts at zero.
 */
#include "games/mira2/objects/pending_m2-shots.h"

#include "games/mira2/objects/players/players.h"

namespace mira2 {

uint8_t missile_count = 0;

}  // namespace mira2
