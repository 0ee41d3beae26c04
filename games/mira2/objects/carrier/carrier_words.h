// The final carrier's words of the work block (GameState::carrier): how many
// carrier events the game has seen (up to 4; the deck's mortar limit reads
// it) and the mortar shells alive. 0 at the start of a cycle of play.
#pragma once
#include <cstdint>

namespace mira2 {

struct CarrierWords {
    uint8_t carrier_count;
    uint8_t mortar_count;
};

}  // namespace mira2
