// Stand-ins for what the object motion calls of the hit tests against the
// players, which are written with the player shots.
#pragma once

#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

// The shot tests of an object in state 128 on its test frame: the players'
// shots, the mega-crash records, then obj_touch_players. Stand-in: only
// obj_touch_players.
void obj_shot_tests(GameObject& o);
// The contact test with the three players, then the draw-list entry unless
// the object left play. Stand-in: only the draw-list entry.
void obj_touch_players(GameObject& o);

}  // namespace mira2
