// The large bomber's tables (ours): its speed scripts, stop heights, sprite
// phases and score pictures.
#pragma once
#include <cstdint>

namespace vantrel {

// Speed scripts: a first duration, then (speed, next duration) pairs; a next
// duration of 0 keeps the last speed. A speed s moves 2 s / 256 pixels a
// frame. Entry p (0-2) is the x swing of pattern p, p + 3 its y swing,
// 7 + 2 p the x script and 6 + 2 p the y script of its second weave.
constexpr int kLargeSwingCount = 12;
extern const uint8_t* const kLargeSwings[kLargeSwingCount];

// The height the bomber rises to, by stage / 2.
extern const uint8_t kLargeStopHeights[32];

// Sprite phases: body code and attribute high bits (5-7), then the same for
// parts 0-2. Phase 0 flies, 1-2 damaged, 3-6 crashing, 7-12 exploding.
constexpr int kLargePhaseCount = 13;
extern const uint8_t kLargePhases[kLargePhaseCount][8];

// The score picture by large bombers shot down before (2000 to 9000 points):
// part 0's code on the left, the body's on the right.
struct LargeScoreLook {
    uint8_t left;
    uint8_t right;
};
extern const LargeScoreLook kLargeScoreLooks[15];

}  // namespace vantrel
