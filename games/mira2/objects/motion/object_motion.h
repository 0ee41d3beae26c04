// Object motion: the scroll step that keeps a map-bound object on its map
// place, the move by the object's velocity, and the step after every move:
// an object that left the visible area is removed, one still in it has its
// hit tests (on one frame in four, items every frame) and is entered in its
// draw list.
#pragma once
#include <cstdint>

#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

// x -= the main plane's whole-pixel scroll step on x, y likewise, on the
// position's whole pixels in 16-bit arithmetic.
void obj_follow_scroll(GameObject& o);
// The scroll step (flag 0x01), x += vx x 256, y += vy x 256, obj_post_move.
void obj_move(GameObject& o);
// The visible-area test, the removal, the staggered tests and the drawing.
void obj_post_move(GameObject& o);

// What obj_post_move does with an object this frame.
enum class PostMove : uint8_t {
    kRemoved,   // outside the visible area: freed (nothing more this frame)
    kKept,      // outside, but kept (flag 0x02): nothing more this frame
    kDrawOnly,  // inside: only the draw-list entry
    kShotTests, // inside: the shot tests, then the contact test with the players
    kContact,   // inside: the contact test with the players only
};
PostMove post_move_step(const GameObject& o);

// The visible area: true while -w/2 - m <= x < 384 + w/2 + m and -h/2 - 64 <=
// y < 320 + h/2, w and h the frame's width and height (height class 15 gives
// 0), m 64 but 0 in cut scenes.
bool obj_in_visible_area(const GameObject& o);

}  // namespace mira2
