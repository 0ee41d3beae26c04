// The two stored paths of the puff path (type 53): the rising cloud of four
// puffs and the puffs under a fighter's feet. Each ends with a negative code.
#pragma once
#include <cstdint>

namespace galvo {

struct PathPoint {
    int8_t dx, dy, code;
};

// 32 points, then the end: x offsets 0, 48, 24, 64 in turn; each puff rises
// 0, 15, 24, 29, 32, 33 while its image code runs 1 to 5, then rests.
extern const PathPoint kRisingPath[33];
// 12 points close under the anchor (dy -16 to -10) with codes 1 and 2, then the end.
extern const PathPoint kFootPath[13];

}  // namespace galvo
