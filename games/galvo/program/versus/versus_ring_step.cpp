// GALVO's step on the versus ring: the twelve places, Up back one and Down
// on one, wrapping; the other side's place no obstacle.
#include "games/galvo/engine/versus/versus_ring.h"

namespace galvo {

namespace {
constexpr uint16_t kUp = 0x1000, kDown = 0x4000;
constexpr int32_t kPlaces = 12;
}  // namespace

int32_t versus_ring_step(int32_t position, uint16_t presses, int32_t) {
    if (presses & kUp) return position == 0 ? kPlaces - 1 : position - 1;
    if (presses & kDown) return position == kPlaces - 1 ? 0 : position + 1;
    return position;
}

}  // namespace galvo
