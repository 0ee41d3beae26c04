/*
 * Forwards the pause step to the fight's hook and stores the pausing side, none at first.
 */
#include "games/galvo/engine/battle/pause_seam.h"

#include "games/galvo/engine/modes/pause_hook.h"

namespace galvo {

int8_t pause_owner = -1;

int32_t pause_step() { return fight_pause_hook(); }

}  // namespace galvo
