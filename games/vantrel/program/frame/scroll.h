// Background scroll and map streaming.
#pragma once
#include <cstdint>

namespace vantrel {

// Bit 0 scrolling on; bit 1 toggles every frame (every second frame
// advances). 0 at every pass and when a stage ends.
extern uint8_t scroll_control;

}  // namespace vantrel
