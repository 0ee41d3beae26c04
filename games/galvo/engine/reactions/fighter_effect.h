// An effect object spawned for a fighter: type and sub-type at a pixel
// position, owned by the fighter, with a facing; null when the pool is full.
#pragma once
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

EffectObject* fighter_effect_spawn(uint8_t type, uint8_t sub_type, int32_t x_px, int32_t y_px, uint8_t facing,
                                   FighterRecord* owner);

}  // namespace galvo
