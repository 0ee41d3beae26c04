/*
 * Holds the engine state block and clears it as a whole, saving the random state first and putting
 * it back afterwards.
 */
#include "games/galvo/engine/core/engine_state.h"

#include "games/galvo/engine/core/random.h"

namespace galvo {

EngineStateWords engine_state_words{kRandomStart, 0, 0, 0, {}};

void engine_state_words_clear() {
    const uint16_t kept = engine_state_words.random_state;
    engine_state_words = EngineStateWords{};
    engine_state_words.random_state = kept;
}

}  // namespace galvo
