// Small routines the whole game shares: the random numbers, the choice of a
// player to attack and the 32-way direction from one object to another.
// Enemy code calls them many times a frame: no division, no floating point.
#pragma once
#include "games/mira2/framework/game_state.h"

namespace mira2 {

// Advances GameState's random word: r + (r rotated left by 2) + 14163.
void rand_next();

// A player in play chosen at random (the random word advances once), or the
// default target (state 128 at x 192, y 128) when none is in play.
const ObjectHead* pick_target_player();

// The direction 0-31 from a to b (0 +x, 8 +y, 16 -x, 24 -y), from their whole
// pixels; 0 when b is null.
int direction_to(const ObjectHead* a, const ObjectHead* b);

}  // namespace mira2
