// The game flow and the attract cycle: the START watcher in slot 6 and the
// state task of the moment in slot 0.
#pragma once
#include <cstdint>

namespace vantrel {

// Attract cycles run (bit 0 picks the title or the high-score table); 0 at
// every pass.
extern uint8_t attract_count;
// 1 once the attract cycle has drawn its first screen; 0 at every pass.
extern uint8_t title_ready;

// Task entry, slot 6 (started by main); never returns.
void game_flow_task();

}  // namespace vantrel
