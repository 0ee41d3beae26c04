// Game frames for the tests of what the engine's frame counter paces: each
// frame closed as the frame loop closes it (game_frame_close), so that a test
// reaches the frame it needs by running frames, never by writing the counter.
#pragma once
#include <cstdint>

#include "games/galvo/engine/loop/engine_loop.h"

namespace galvo {

// Closes `n` game frames.
inline void game_frames(int n) {
    for (int i = 0; i < n; ++i) game_frame_close();
}

// Closes game frames until the frame counter's bits of `mask` equal `value`
// (at most mask + 1 frames; `mask` one less than a power of two).
inline void game_frames_until(uint32_t mask, uint32_t value) {
    while ((frame_counter & mask) != (value & mask)) game_frame_close();
}

}  // namespace galvo
