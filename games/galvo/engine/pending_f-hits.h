// What the hit resolution, the vitality update, the jumps and the projectile
// runner call of engine parts that are not in the tree yet, with the names
// those parts give them; minimal stand-ins in pending_f-hits.cpp, each gone
// when its part lands.
#pragma once
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/reactions/reactions.h"

namespace galvo {

// Hit reactions: reactions/reactions.h.

// The practice flag.
extern uint8_t practice_flag;

}  // namespace galvo

namespace galvo {

// Special-stage props: the routine a struck prop runs is the special
// stages' (battle/bonus/bonus.h); the destructions each side has on the
// round display; the break sound of a breakable's type.
void effect_struck_routine(EffectObject* prop);
extern uint8_t round_destructions[2];
int32_t effect_break_sound(uint8_t type);

}  // namespace galvo
