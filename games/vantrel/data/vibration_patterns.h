// The nine vibration patterns (ours): per type 8 small-actuator values, 8
// large-actuator levels and 8 step durations in frames (0-60). Types: 0
// player out, 1 circle, 2 start, 3 appearance (first group), 4 player out, 5
// player damage, 6 crash, 7 start, 8 appearance (second group).
#pragma once
#include <cstdint>

namespace vantrel {

constexpr int kVibrationTypes = 9;
constexpr int kVibrationSteps = 8;
constexpr int kVibrationPatternBytes = 3 * kVibrationSteps;

extern const uint8_t kVibrationPatterns[kVibrationTypes][kVibrationPatternBytes];

}  // namespace vantrel
