// Presenting a frame and the frame of a suspended game. The module presents
// where the game puts its draw environment (display_env.cpp), once a frame,
// so closing a frame's list only closes it. A presentation swaps the display
// buffers when swapping is on and no frames are left to skip; otherwise it
// clears the draw buffer, shows nothing new and has the wallpaper drawn again
// in the frames that follow.
#include "console/graphics/display.h"
#include "console/graphics/gu.h"
#include "games/mira2/display/display.h"
#include "shell/platform/dialogs/system_dialogs.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/draw/draw_internal.h"

namespace gu = console::gu;
using psx_draw_internal::g_flags;

namespace {

void wait_and_step_dialogs() {
    console::display::WaitVblankStart();
    gu::Sync(gu::kSyncFinish, gu::kSyncWait);
    utility_dialog_update();
}

}  // namespace

// A frame is skipped only while the skip count is above 0: a negative count
// is taken as none.
void psx_frame_present() {
    if (g_flags.frames_to_skip > 0) {
        --g_flags.frames_to_skip;
    } else if (g_flags.swap_enabled) {
        wait_and_step_dialogs();
        g_flags.back_buffer = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(gu::SwapBuffers()));
        return;
    }
    g_flags.wallpaper_counter = 0;
    psx_screen_clear();
    wait_and_step_dialogs();
}

void psx_frame_finish() { psx_gpu_list_end(); }

void psx_wait_frame() {
    psx_frame_present();
    psx_wait_frame_draw();
    g_flags.wallpaper_counter = 0;
}
