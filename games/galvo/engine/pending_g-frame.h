// What the ordering-table draw and the frame end call of engine parts that
// are not in the tree yet, with the names and arguments their parts give them
// and minimal stand-ins in pending_g-frame.cpp. Each goes when its part lands.
#pragma once
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/pending_g-text.h"

namespace galvo {


// Game modes: the flow's computer-versus-computer byte (the side mask
// `active_sides`: pending_f-score.h); the ending flag of the match state.
extern uint8_t cpu_versus_cpu;
extern uint8_t ending_flag;

// Option store: the vibration option of the current option block (1 on).
int32_t vibration_option();

// What the stand-ins were asked, for the tests of their callers.
namespace pending {
extern int32_t vibration_option;
}  // namespace pending

}  // namespace galvo
