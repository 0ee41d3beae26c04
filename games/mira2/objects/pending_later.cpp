/*
 * Moves an object by its velocity and enters it in the draw lists.
 */
#include "games/mira2/objects/pending_later.h"

#include "games/mira2/objects/draw_lists/draw_lists.h"

namespace mira2 {

void obj_follow_scroll(GameObject&) {}

void obj_move(GameObject& o) {
    if (o.flags & kObjFollowsMap) obj_follow_scroll(o);
    // A vx of 256 adds 65536, one whole pixel; the unsigned shift keeps negative speeds well
    // defined.
    o.head.x += static_cast<int32_t>(static_cast<uint32_t>(o.vx) << 8);
    o.head.y += static_cast<int32_t>(static_cast<uint32_t>(o.vy) << 8);
    obj_post_move(o);
}

void obj_post_move(GameObject& o) { obj_draw_add(o); }

}  // namespace mira2
