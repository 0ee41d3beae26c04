/*
 * Reduces the pausing-side byte to 1 when nonzero and 0 otherwise.
 */
#include "games/galvo/engine/modes/pause_hook.h"

namespace galvo {

uint8_t pausing_side = 0;

int32_t fight_pause_hook() { return pausing_side != 0 ? 1 : 0; }

}  // namespace galvo
