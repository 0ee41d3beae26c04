// The first edition's fight speed: row 0 of the pattern, one game pass in
// every frame (no second passes from the speed step).
#include "games/galvo/engine/fight/game_speed.h"

namespace galvo {

namespace {
constexpr int kFirstEditionSpeedRow = 0;
}  // namespace

void flash_timer_step() { speed_pattern_step_with(kFirstEditionSpeedRow); }

}  // namespace galvo
