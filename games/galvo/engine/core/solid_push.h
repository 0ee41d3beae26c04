// Fighters against a solid object (the running effect object): standing on
// it from above, or pushed out to its nearer side.
#pragma once
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

// 1 when the fighter now stands on `current_effect`, else 0.
int32_t solid_object_push(EffectObject* fighter);

}  // namespace galvo
