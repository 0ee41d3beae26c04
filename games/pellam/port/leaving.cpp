// Leaving the game for the front end.
#include "games/pellam/port/leaving.h"

#include "console/kernel/program.h"

#include "games/pellam/port/memory_card.h"
#include "games/pellam/port/sound_start.h"
#include "shell/platform/debug_print.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/psx/inert.h"
#include "shell/platform/psx/pad.h"
#include "shell/platform/sound/sound_api.h"
#include "shell/platform/startup/exits.h"

namespace pellam {

void exit_to_loader() {
    psx_draw_sync(0);
    psx_pad_stop();
    card_system_stop();
    psx_sound_set_master_volume(0, 0);
    sound_stop();
    psx_callbacks_stop();
    psx_gpu_shutdown();
    sound_api_shutdown();
    return_to_frontend();
    // Back here only if the front end could not be started: the frame loop
    // cannot go on without graphics and sound, so the game ends.
    debug_printf("! error : front end not started, ending the game\n");
    exit_game();
    console::ExitGame();  // not reached: exit_game does not return
}

}  // namespace pellam
