// What the hazards' files share: a descriptor of the hazards' common form
// and the test for a player in the game near an object horizontally.
#pragma once
#include <cstdint>

#include "games/mira2/objects/engine/game_object.h"
#include "games/mira2/objects/engine/object_kind.h"

namespace mira2 {

constexpr ObjectKind hazard_kind(uint8_t attack, uint8_t layer, uint8_t score, uint16_t hp, int16_t w, int16_t h,
                                 uint8_t flags, uint8_t class_b, uint32_t active, uint32_t other, ScriptPos script) {
    return ObjectKind(layer, flags, active, other, script).attack(attack).score(score).hp(hp).boxes(w, h)
        .class_b(class_b);
}

// A player in the game (state 64 or more) stands within `pixels` of the
// object horizontally.
bool hazard_player_within(const GameObject& o, int pixels);

}  // namespace mira2
