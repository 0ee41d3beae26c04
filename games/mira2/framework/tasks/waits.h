// The waits with which a task gives up its turn for a number of frames, and
// the two operations on the game-flags word that switches the renderer's
// layers. A wait returns once the scheduler has run the other tasks for that
// many frames (or never, when the caller's slot is replaced meanwhile).
#pragma once
#include <cstdint>

namespace mira2 {

// Sleeps n frames: the low byte counts, and 0 means 256.
void wait_frames(int n);
void wait_frame();
void wait_frames_2();
void wait_frames_3();
void wait_frames_6();
void wait_frames_12();
void wait_frames_18();
void wait_frames_24();
void wait_frames_30();
void wait_frames_60();
void wait_frames_120();
void wait_frames_180();
void wait_frames_240();
void wait_frames_300();
// wait_frames_6 (or _60) n + 1 times; once when n is negative.
void wait_frames_6_times(int16_t n);
void wait_frames_60_times(int16_t n);

// The game-flags word ORed with the bits, or with them cleared.
void game_flags_set(uint16_t bits);
void game_flags_clear(uint16_t bits);

}  // namespace mira2
