// What the throws and the hit reactions call or read of engine parts that are
// not in the tree yet, with the names those parts give them; minimal
// stand-ins in pending_f-throws.cpp, each gone when its part lands.
#pragma once
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

// Engine global block: computer sides may not throw.
extern uint8_t no_cpu_throw;
// Run work block: no score is counted (rules editions 1 and 2 only).
extern uint8_t score_off;
// Engine flow: the alternate stun set of the GALVO rules is in force.
extern uint8_t alt_stun_set;

}  // namespace galvo
