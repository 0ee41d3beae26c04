// The frame routine's place until the renderer is written: a frame that draws
// an empty ordering table, which presents the picture, runs the shell's
// scenes (the pause menu among them) and reads the pads. The renderer's frame
// routine takes its place and this file goes.
#include "games/mira2/framework/frame_update.h"

#include "shell/platform/draw/draw.h"
#include "shell/platform/psx/inert.h"

namespace mira2 {

void frame_update() {
    psx_draw_sync(0);
    psx_vsync(0);
    psx_ot_draw(nullptr);
}

}  // namespace mira2
