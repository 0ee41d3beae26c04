// The computer actions' constant tables, shared by all characters: wait
// time-outs, guard times, walk distances (fixed and drawn), the codes and
// offsets of walks relative to the opponent, and the repeat chances.
#pragma once
#include <array>
#include <cstdint>

namespace galvo {

extern const uint8_t ai_wait_timeouts[32];    // 120 (0-7), 100, 80, 60 (24-31)
extern const uint8_t ai_guard_times[32];      // 42 (0-7), 20, 30, 44, 49 (24-31)
extern const uint8_t ai_walk_distances[16];
// Rows by (operand AND 7), entries by draw AND 31: the values of a row
// repeat in turn over the 32 entries (a row's single 0 is entry 31).
extern const std::array<uint8_t, 32> ai_random_walks[8];
extern const std::array<uint8_t, 32> ai_relative_codes[8];
extern const uint16_t ai_relative_offsets[16];  // 16 x (code + 1)
// By `cpu_level`: 1 1 1 1 2 2 2 2 3 3 3 3 4 4 4 4 5 5 5 6 7 8 9 10 11 12 14
// 16 18 21 22 23 chances in 32.
extern const std::array<uint32_t, 32> ai_repeat_chances;

}  // namespace galvo
