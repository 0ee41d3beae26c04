// The frame routine's place until the renderer is written: a frame that
// presents, draws, plays and reads nothing. The renderer's frame routine
// takes its place and this file goes.
#include "games/mira2/framework/frame_update.h"

namespace mira2 {

void frame_update() {}

}  // namespace mira2
