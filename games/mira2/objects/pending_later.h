// Stand-ins for what the engine calls of the object motion not written yet:
// the scroll step, the move and the visible-area step after it.
#pragma once

#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

// The scroll step of a map-bound object (nothing yet: the camera's scroll
// words are not written).
void obj_follow_scroll(GameObject& o);
// Scroll step (flag 0x01), x += vx * 256, y += vy * 256, obj_post_move.
void obj_move(GameObject& o);
// The visible-area test, the staggered hit tests and the draw-list entry;
// here only the draw-list entry.
void obj_post_move(GameObject& o);

}  // namespace mira2
