// The round clock's two big digits in the text layer (or the no-limit sign
// when the clock does not run) and the special stage's count in the same two
// entries.
#pragma once
#include <cstdint>

namespace galvo {

constexpr int kClockEntry = 361;  // tens; the units follow
constexpr uint8_t kClockAttribute = 13;
constexpr int kOptionTimeLimit = 35;  // byte of the current option block: 1 = on

// The clock runs in training only with a dummy action chosen, else on a special
// stage, in the attract cycle or with the time option on.
bool round_clock_runs();
void round_clock_draw();
// Rewrites the two codes (84 + digit, or the sign's 48 and 49) unless the
// status display is hidden.
void round_clock_update();
// The special stage's count in the clock's entries; the tick counts it down
// and at 0 raises the time-over and round-end display flags.
void bonus_clock_draw();
void bonus_clock_tick();
// The attribute of both clock entries (the blink).
void round_clock_attribute_set(uint8_t attribute);

}  // namespace galvo
