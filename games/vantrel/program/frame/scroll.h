// Background scroll and map streaming: the scroll clock and the 32-row tile
// ring the scroll layer draws.
#pragma once
#include <cstdint>

namespace vantrel {

// Bit 0 scrolling on; bit 1 toggles every frame (every second frame
// advances). 0 at every pass and when a stage ends.
extern uint8_t scroll_control;
// Pixels scrolled: the scroll layer's first ring row and pixel phase.
extern uint16_t scroll_clock;

// 32 rows of 16 tile codes then 16 attributes.
constexpr int kRingRowBytes = 32;
constexpr int kRingBytes = 32 * kRingRowBytes;
extern uint8_t tile_ring[kRingBytes];

// The frame task calls it first thing each frame.
void scroll_clock_step();

}  // namespace vantrel
