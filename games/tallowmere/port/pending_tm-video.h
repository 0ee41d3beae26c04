// The frame drawing of the renderer branch, which the module's waiting frame
// runs; the stand-in lets this tree build until it is merged (it draws
// nothing).
#pragma once

namespace tallowmere {

// Draws the emulated video hardware's frame and waits for the vertical blank.
void render_frame();

}  // namespace tallowmere
