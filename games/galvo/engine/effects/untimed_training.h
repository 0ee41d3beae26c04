// Training without a clock (play mode 3 with no clock setting): no danger
// music and no slow motion there.
#pragma once

#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/scores/round_clock.h"

namespace galvo {

inline bool untimed_training() { return play_kind == 3 && !round_clock_runs(); }

}  // namespace galvo
