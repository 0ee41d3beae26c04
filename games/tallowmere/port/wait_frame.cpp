// The module's waiting frame: where the shell's waits (the wireless play's
// hooks among them) run a frame of their own, this module runs its frame
// work, so the display stays alive with the game's picture: the sound step,
// the input ports, the frame drawing.
#include "games/tallowmere/port/input_ports.h"
#include "games/tallowmere/port/renderer/renderer.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/sound/sound_api.h"

void psx_wait_frame() {
    sound_api_update();
    tallowmere::input_ports_update();
    tallowmere::render_frame();
}
