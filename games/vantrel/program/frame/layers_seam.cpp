// Placeholders of the drawing layers until they are built: the display set-up
// registers the vertical-blank function, which the task scheduler counts
// frames with.
#include "games/vantrel/program/core/tasks.h"
#include "games/vantrel/program/frame/layers.h"
#include "shell/platform/draw/draw.h"

namespace vantrel {

uint8_t display_layout = 0;
uint8_t sprite_bank_variant = 0;

void display_setup() { psx_vsync_set_callback(vblank_tick); }

}  // namespace vantrel
