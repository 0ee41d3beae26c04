// What the text layer and the stage overlay quads call of engine parts that
// are not in the tree yet, with the names those parts give them and minimal
// stand-ins in pending_g-text.cpp; each goes when its part lands.
#pragma once
#include <cstddef>
#include <cstdint>

namespace galvo {

// Raised while a stage overlay layer is active.
extern uint8_t overlay_present;

}  // namespace galvo
