// The enemy fire's tables (ours): the directions each muzzle of a plane may
// fire in, and the large bomber's fire interval by game level and stage.
#pragma once
#include <cstdint>

namespace vantrel {

// By muzzle index: the direction the muzzle faces, the two either side of it
// two ring steps away, then the two next to it; 255 ends each list.
extern const uint8_t kAllowedDirections[16][6];

// Frames between the large bomber's bursts (16-64), by game level and stage.
extern const uint8_t kLargeFireIntervals[4][32];

}  // namespace vantrel
