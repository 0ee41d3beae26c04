// The two-sprite bombers' script (its first two steps are the game's, the
// rest ours) and the bonus plane's crossing and bounce scripts (ours).
#pragma once
#include <cstdint>

namespace vantrel {

// Steps of (duration, heading, dy speed byte, dx speed byte) to a duration of
// 0. A speed byte moves (byte & 252) x 4 / 256 pixels a frame; its bit 0
// turns the move down (dy) or left (dx).
extern const uint8_t kBomberScript[];

// The crossing: steps (duration, heading, dy, dx) to a duration of 0, for a
// plane that comes in from the left.
extern const uint8_t kBonusCrossing[];
// The fall: steps (duration, dy, dx) to a duration of 0.
extern const uint8_t kBonusBounce[];

}  // namespace vantrel
