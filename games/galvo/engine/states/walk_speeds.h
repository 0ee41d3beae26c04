// The characters' walking speeds by rules edition (0 QZ3, 1 WEXA, 2 GALVO):
// per character two 8.8 speeds as a fighter facing toward smaller x walks,
// entry 0 forward (toward smaller x, negative) and entry 1 backward; a
// fighter facing the other way walks them negated.
#pragma once
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

extern const int16_t kWalkSpeeds[3][kCharacters][2];

}  // namespace galvo
