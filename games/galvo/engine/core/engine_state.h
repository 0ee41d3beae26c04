// The engine state words: one 156-byte block of the engine's words, among
// them the random state, the wireless game's random-count flag and its count
// of random calls. The boot task clears the block but its random state.
#pragma once
#include <cstdint>

namespace galvo {

constexpr uint32_t kEngineStateWordBytes = 156;

struct EngineStateWords {
    uint16_t random_state;
    uint8_t random_count_flag;
    uint8_t spare;
    uint32_t random_call_count;
    // The block's further words, which no routine of ours names.
    uint8_t words[kEngineStateWordBytes - 8];
};
static_assert(sizeof(EngineStateWords) == kEngineStateWordBytes);

extern EngineStateWords engine_state_words;

// Zeroes every word of the block but the random state.
void engine_state_words_clear();

}  // namespace galvo
