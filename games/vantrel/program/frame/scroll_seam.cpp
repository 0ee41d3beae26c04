// Placeholders of the background scroll until it is built: the clock stands
// still.
#include "games/vantrel/program/frame/scroll.h"

namespace vantrel {

uint8_t scroll_control = 0;
uint16_t scroll_clock = 0;
uint8_t tile_ring[kRingBytes] = {};

void scroll_clock_step() {}

}  // namespace vantrel
