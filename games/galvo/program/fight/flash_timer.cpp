// GALVO's fight speed: row 3 of the pattern, 13 game passes in 10 frames.
#include "games/galvo/engine/fight/game_speed.h"

namespace galvo {

void flash_timer_step() { speed_pattern_step_with(kFightSpeedRow); }

}  // namespace galvo
