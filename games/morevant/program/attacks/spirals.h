// The spiral shots (type 23), the two objects of the special move of weapon
// kind 3: a white flash of 4 frames, then a scripted spiral (a turn of the
// direction every few frames by the script's pairs of frames and step size,
// one way or the other by +0x12), then straight on in the last direction
// until the shot leaves the view. They pierce, the object last hit becoming
// hittable again every 16 frames in view.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kSpiralType = 23;
// ROM bank 00: the script's pairs (frames to the next turn, step size
// entry); a first byte of 0 ends it.
constexpr uint32_t kSpiralScript = 0xBC1A;
constexpr uint8_t kSpiralStepSet = 0x12;
constexpr int32_t kSpiralSound = 0x55;
constexpr int16_t kSpiralStartFeedback = 65, kSpiralFeedback = 66;
// Fields: the turn step, the step size entry, frames to the next turn, the
// script's next pair, the last hit.
constexpr uint32_t kSpiralTurn = 0x2D, kSpiralSize = 0x2E, kSpiralNextTurn = 0x3B, kSpiralPair = 0x0F,
                   kSpiralLastHit = 0x40;

[[noreturn]] void xr_spiral_entry();
void xr_spiral_init();
// A = 0 once the script is over, else 1.
void xr_spiral_step();
void xr_spiral_frame();

}  // namespace morevant
