// The key configuration between the shell's settings and the engine's option
// block: a player's eight button words (0 none, else action + 1) become the
// pad-word masks of the engine's action slots.
#pragma once
#include <cstdint>

#include "games/galvo/engine/interface/engine_blocks.h"

namespace galvo {

// The button words of a reset configuration, button positions 0-7.
extern const int32_t kResetButtonWords[8];

// Player `player`'s eight masks of `block` from the eight button words: each
// button whose word is an action 1-8 ORs its pad bit into that action's slot;
// a word outside 1-8 gives no mask.
void key_masks_from_words(EngineOptionBlock& block, int player, const int32_t words[8]);

}  // namespace galvo
