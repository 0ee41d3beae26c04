// The player's constant data: the ship's movement scripts (loop, the two
// take-offs, the landing), its explosion, and the attract demo's two input
// scripts.
//
// A movement script entry: 0 ends; 255 v waits while player_y >= v; a first
// byte a with bit 7 clear moves for a & 63 frames (down with bit 6) at the
// 16-bit speed that follows; with bit 7 set the sprite code, attribute and
// jump bits follow before the speed.
#pragma once
#include <cstdint>

namespace vantrel::data {

extern const uint8_t kLoopScript[];
extern const uint8_t kTakeoffScript1[];
extern const uint8_t kTakeoffScript2[];
extern const uint8_t kLandingScript[];
// The ship's explosion: (sprite-0 code, sprite-1 code, frames), a 0 code ends.
extern const uint8_t kShipExplosion[];

// The demo scripts: (frames, input) pairs, a 0 frame count ends; the first
// for the title's cycles, the second for the table's.
extern const uint8_t* const kDemoScript1;
extern const uint8_t* const kDemoScript2;
constexpr int kDemoScript1Pairs = 174;
constexpr int kDemoScript1Frames = 2753;
constexpr int kDemoScript2Pairs = 104;
constexpr int kDemoScript2Frames = 1449;

}  // namespace vantrel::data
