// The pads' vibration, played from the countdown timers that the translated
// program's vibration entries set (0 = idle), and the timers' countdown.
#pragma once
#include <cstdint>

namespace fennimor {

// One word per pad (index 0 pad 1, 1 pad 2).
extern int vib_timer_a[2];  // the jump
extern int vib_timer_b[2];  // the throw: cycles 24..1 until cleared
extern int vib_timer_c[2];  // caught
extern int vib_timer_d[2];  // the long pattern of the extra life and the lesson
extern int vib_timer_e[2];  // the fifth pair, cleared with the others, never read
extern int vib_phase;
constexpr int kVibrationBytes = 128;  // 64 a pad; 16 a sub-pad of a multitap
extern uint8_t vibration_work[kVibrationBytes];

// The first call of a frame: the motor values of both pads, then the timers.
void read_pads();
// Every countdown timer to 0.
void timers_clear();

}  // namespace fennimor
