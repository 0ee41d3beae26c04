/*
 * Passes an object's shot tests on to its contact step, which queues drawing.
 */
#include "games/mira2/pending_m2-motion.h"

#include "games/mira2/objects/draw_lists/draw_lists.h"

namespace mira2 {

void obj_shot_tests(GameObject& o) { obj_touch_players(o); }

void obj_touch_players(GameObject& o) { obj_draw_add(o); }

}  // namespace mira2
