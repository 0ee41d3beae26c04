// The stage clock and the play loop's second countdown. The clock ($02A7
// minutes, $02A8 tens of seconds, $02A9 seconds, $02AA frames of the second,
// 63 down to 0) counts down once a frame of play from 5:00, a second being
// 64 frames; at 0:00 it expires ($02A7 negative, which the game flow's
// time-up test reads) and stays so. $1ED7 halts it.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint32_t kClockMinutes = 0x02A7, kClockTens = 0x02A8, kClockSeconds = 0x02A9, kClockFrames = 0x02AA;
constexpr uint32_t kClockSecondsCounted = 0x0370;
constexpr uint32_t kClockHalted = 0x1ED7;
constexpr uint32_t kCountdown = 0x14C8, kCountdownCleared = 0x14C9;

// One frame of the clock.
void xr_stage_clock_tick();
// When $14C8 is non-zero it is decremented; when it was 1, $14C9 = 0.
void xr_countdown_14c8();
// X = task offset: WRAM $004E + X = 0 (the system task slot's state: free).
void xr_system_task_free();

}  // namespace morevant
