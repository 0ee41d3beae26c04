/*
 * Answers each call with 0, so no pause is ever reported.
 */
#include "games/galvo/engine/modes/pause_hook_seam.h"

namespace galvo {

int32_t fight_pause_hook() { return 0; }

}  // namespace galvo
