/*
 * Each wait ends in task_sleep, which marks the calling task's slot sleeping and switches to the
 * scheduler; outside a task it returns at once, so no time passes.
 */
#include "games/mira2/framework/tasks/waits.h"

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/tasks/tasks.h"

namespace mira2 {

namespace {

// The times a repeated wait runs for its count.
int repeats(int16_t n) { return n < 0 ? 1 : n + 1; }

}  // namespace

void wait_frames(int n) { task_sleep(n); }
void wait_frame() { wait_frames(1); }
void wait_frames_2() { wait_frames(2); }
void wait_frames_3() { wait_frames(3); }
void wait_frames_6() { wait_frames(6); }
void wait_frames_12() { wait_frames(12); }
void wait_frames_18() { wait_frames(18); }
void wait_frames_24() { wait_frames(24); }
void wait_frames_30() { wait_frames(30); }
void wait_frames_60() { wait_frames(60); }
void wait_frames_120() { wait_frames(120); }
void wait_frames_180() { wait_frames(180); }
void wait_frames_240() { wait_frames(240); }

// Split in two because a sleep's count is one byte: 300 in a single call would wait only 44
// frames.
void wait_frames_300() {
    wait_frames_240();
    wait_frames_60();
}

// With n = 2 this sleeps three times, 18 frames in all; 0 and negative counts both sleep once.
void wait_frames_6_times(int16_t n) {
    for (int i = repeats(n); i > 0; --i) wait_frames_6();
}

void wait_frames_60_times(int16_t n) {
    for (int i = repeats(n); i > 0; --i) wait_frames_60();
}

void game_flags_set(uint16_t bits) { game_state.game_flags = static_cast<uint16_t>(game_state.game_flags | bits); }

// Bits already clear stay clear, and the others keep their values.
void game_flags_clear(uint16_t bits) {
    game_state.game_flags = static_cast<uint16_t>(game_state.game_flags & ~bits);
}

}  // namespace mira2
