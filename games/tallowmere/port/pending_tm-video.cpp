/*
 * Gives render_frame an empty body: a call returns at once, without a vertical-blank wait.
 */
#include "games/tallowmere/port/pending_tm-video.h"

namespace tallowmere {

void render_frame() {}

}  // namespace tallowmere
