/*
 * Brings up the disc, loads the module table and then two network modules, stopping at the first
 * failure and leaving its name for system_module_failed to return. The functions outside the
 * namespace are called under the shell's names and turn its requests into game work: a music start
 * has its track chosen by the music option, and the loading and exit screens draw with the game's
 * video setup and frame calls. The colour adjuster stands apart and works on the state its caller
 * passes in.
 */
#include "games/tallowmere/port/system_hooks.h"

#include "games/tallowmere/port/startup.h"
#include "games/tallowmere/port/frame_inputs.h"
#include "games/tallowmere/port/game_options.h"
#include "games/tallowmere/port/input_ports.h"
#include "games/tallowmere/port/sound_commands.h"
#include "games/tallowmere/program/records/hiscore.h"
#include "games/tallowmere/program/records/progression.h"
#include "games/tallowmere/program/sound/sound_codes.h"
#include "games/tallowmere/program/sound/sound_rings.h"
#include "games/tallowmere/port/renderer/renderer.h"
#include "games/tallowmere/program/video/palette_fades.h"
#include "games/tallowmere/program/video/sprite_tables.h"
#include "games/tallowmere/program/video/video_setup.h"
#include "games/tallowmere/program/kernel/task_kernel.h"
#include "console/kernel/modules.h"
#include "shell/platform/disc/disc_access.h"
#include "shell/platform/draw/loading_screen.h"
#include "shell/graphics/menus/pause_menu_scene.h"
#include "shell/platform/sound/bgm.h"
#include "shell/platform/startup/exits.h"

namespace tallowmere {

SystemModuleRecord g_module_system_modules[kModuleSystemModules] = {
    {"disc0:/PSP_GAME/USRDIR/KMODULE/SC_SASCORE.PRX", -1, 1},
    {"disc0:/PSP_GAME/USRDIR/KMODULE/AUDIOCODEC.PRX", -1, 1},
    {"disc0:/PSP_GAME/USRDIR/MODULE/LIBATRAC3PLUS.PRX", -1, 2},
    {"disc0:/PSP_GAME/USRDIR/MODULE/LIBDEFLT.PRX", -1, 2},
    {"disc0:/PSP_GAME/USRDIR/MODULE/LIBFONT.PRX", -1, 2},
};

namespace {

const char* g_failed = "";

}  // namespace

const char* system_module_failed() { return g_failed; }

void colour_adjuster(DebugColourState* state) {
    if ((state->flags & 0x1000) == 0) return;
    // Either pad will do, as both words are merged, and the change repeats on each call while a
    // bit is set. Flags 0x1100 with bit 0 raise the first gain by 0.1; flags 0x3000 move all
    // three.
    const uint32_t pads = state->pads[0] | state->pads[1];
    bool chosen[3] = {false, false, false};
    if ((state->flags & 0x2000) != 0) chosen[0] = chosen[1] = chosen[2] = true;
    if ((state->flags & 0x100) != 0) chosen[0] = true;
    if ((state->flags & 0x400) != 0) chosen[1] = true;
    if ((state->flags & 0x200) != 0) chosen[2] = true;
    for (int i = 0; i < 3; ++i) {
        if (!chosen[i]) continue;
        if ((pads & 1) != 0) state->gains[i] += 0.1f;
        if ((pads & 2) != 0) state->gains[i] -= 0.1f;
        // A gain of 0.05 lowered by 0.1 ends at 0 here; there is no upper limit.
        if (state->gains[i] < 0.0f) state->gains[i] = 0.0f;
    }
}

}  // namespace tallowmere

using tallowmere::g_module_system_modules;

int load_system_modules() {
    // The table's paths are on disc0:, so the disc is activated before the first load.
    umd_io_sema_create();
    umd_activate();
    for (SystemModuleRecord& record : g_module_system_modules) {
        record.moduleId = module_load_start(record);
        if (record.moduleId < 0) {
            tallowmere::g_failed = record.path;
            return -1;
        }
    }
    // The second module is not asked for when the first fails; both cases report the same text.
    if (console::UtilityLoadNetModule(1) < 0 || console::UtilityLoadNetModule(2) < 0) {
        tallowmere::g_failed = "the network modules";
        return -1;
    }
    return 0;
}

int bgm_play(int track, const char* path, int repeat, int) {
    return bgm_request(tallowmere::music_track_for_option(track, tallowmere::game_options.music_option), path, repeat);
}

void loading_screen_step() {
    const int begin = loading_screen_begin();
    // Negative skips this step, zero draws a frame, and positive sets up the video and loads the
    // picture before that frame.
    if (begin < 0) return;
    if (begin > 0) {
        tallowmere::video_init();
        loading_screen_load_picture();
    }
    loading_screen_frame();
}

// The pause menu has ended the play: the program restarts at its next pass.
void pause_menu_end_play_hook() { tallowmere::g_task_kernel.restart_pending = 1; }

void exit_screen_draw() {
    // Two frames of the module's own frame with the loading picture.
    for (int frame = 0; frame < 2; ++frame) {
        tallowmere::frame_begin();
        exit_picture_draw();
        tallowmere::frame_end();
    }
}
