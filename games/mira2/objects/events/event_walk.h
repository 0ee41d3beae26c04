// The stage-event walker: runs the records of the event list that the scroll
// position has reached, in order, each once it is done.
#pragma once
#include <cstdint>

namespace mira2 {

// 1: the frame goes on; 0: the stage-end event ended the stage (the cursor
// stays on it). The trigger is plane A's scroll x + 4, plane B's on stage 4.
int stage_events_run();

// For a cursor event: the `bytes` extension bytes behind the record being
// run, the cursor moved past them; null (the cursor unmoved) when the list
// ends first.
const uint8_t* event_cursor_take(uint32_t bytes);

}  // namespace mira2
