// Character 7's air grab in the first edition, the move both its modules
// take from a jump: a dive along an entry of the module's dive table (its
// direction by the attack button and the facing) on a jumping punch's or
// kick's animation, until it lands in the landing state. It is refused at
// the top of the jump (|vy| at most 256).
#pragma once
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"

namespace qv2 {

constexpr int16_t kChar7AirGrabTop = 256;

// True while the jump is at its top, where no air grab starts.
bool char7_air_grab_at_top(const galvo::FighterRecord& f);

// Starts the air grab with `variant`: the jumping kind and the variant, the
// module's dive table, the jumping set's animation (36 punches, 37 kicks),
// `direction` 1 or 2 for a kick (facing right, left), 0 or 3 for a punch,
// and the module's move (action 5) from its first step.
void char7_air_grab_start(galvo::FighterRecord& f, uint8_t variant, uint8_t& direction);

// The air grab's flight (step 2): the entry `direction` of the dive table
// each frame; on the ground the attacking marks cleared, the landing sound
// and the landing state; else the animation steps.
void char7_air_grab_flight(galvo::FighterRecord& f, uint8_t direction);

}  // namespace qv2
