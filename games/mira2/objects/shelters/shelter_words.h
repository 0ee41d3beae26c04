// The troop shelters' word of the work block (game_state.shelters): whether
// a shelter that holds the scroll has been destroyed. 0 at the start of a
// cycle of play; the first shelter of a stretch (variant 0) clears it.
#pragma once
#include <cstdint>

namespace mira2 {

struct ShelterWords {
    uint8_t shelter_destroyed;  // 0, or 0x88 once a scroll-holding shelter is destroyed
};

}  // namespace mira2
