// Stand-in for the video layer until it lands (the video layer's files
// replace this one whole): the frame buffers' environments kept, an empty
// ordering table drawn into the current buffer's environment each frame (the
// walk presents the frame and runs the shell's per-frame work), and the
// shell's quit request turned into a new run as the frame composer turns it.
#include <cstring>

#include "games/morevant/port/machine/morevant_main.h"
#include "games/morevant/port/machine/port_calls.h"
#include "games/morevant/port/tasks/run_abort.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/draw/env.h"
#include "shell/platform/psx/ot.h"

namespace morevant {

namespace {

DisplaySetup g_setup;
uint32_t g_table[2][12];
int g_buffer = 0;

}  // namespace

void frame_buffers_set_up(const DisplaySetup& setup) {
    g_setup = setup;
    psx_disp_env_put(&g_setup.display[0]);
}

void renderer_pools_prepare() {}
void clear_display_memory() {}
void video_start_cells_clear() {}

void reset_game_state() { soft_reset_request = 0; }

void reset_tile_prims() {}
void vsync_callback(int32_t) {}
void video_task_tick() {}

void frame_hook() {
    if (quit_request != 0) {
        scene_set_menu_lock(0, -1);
        quit_request = 0;
        soft_reset_request = 1;
        abort_game();
    }
    g_buffer ^= 1;
    psx_ot_clear(g_table[g_buffer], 12);
    psx_disp_env_put(&g_setup.display[g_buffer]);
    psx_ot_draw_env(g_table[g_buffer], &g_setup.draw[g_buffer]);
}

}  // namespace morevant
