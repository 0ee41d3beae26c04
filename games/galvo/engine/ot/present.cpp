// The draw-environment put that ends the frame, the presentation with its
// drop count and swap flag, and the swap flag's setter. The flag and the drop
// count are the platform layer's frame state, which the shell's scene frame
// saves and restores around its own frames.
#include <cstring>

#include "console/graphics/display.h"
#include "console/graphics/gu.h"
#include "games/galvo/engine/ot/ot.h"
#include "shell/platform/dialogs/system_dialogs.h"
#include "shell/platform/draw/draw_internal.h"
#include "shell/platform/settings_store.h"

namespace gu = console::gu;
using psx_draw_internal::g_flags;

namespace galvo {
namespace {

int32_t g_swap_mirror = 1;

}  // namespace

int32_t& frame_swap_flag = g_flags.swap_enabled;

PsxDrawEnv* draw_env_put(PsxDrawEnv* env) {
    if (env != nullptr) {
        PsxDrawEnv& current = psx_current_draw_env();
        std::memcpy(&current, env, sizeof current);
        current.clip.y = static_cast<int16_t>(current.clip.y % 240);
    }
    psx_frame_present();
    return env;
}

void frame_swap_enable(int32_t flag) {
    g_flags.swap_enabled = flag;
    g_swap_mirror = flag;
}

int32_t frame_swap_mirror() { return g_swap_mirror; }

}  // namespace galvo

void psx_frame_present() {
    // A negative count is taken as none: it would count down through 2^31
    // frames that are never shown.
    const bool dropped = g_flags.frames_to_skip > 0;
    if (dropped) --g_flags.frames_to_skip;
    if (dropped || g_flags.swap_enabled == 0) {
        wallpaper_frame_reset();
        if (settings_wallpaper_set() == 0) psx_screen_clear();
    }
    console::display::WaitVblankStart();
    gu::Sync(gu::kSyncFinish, gu::kSyncWait);
    utility_dialog_update();
    g_flags.back_buffer = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(gu::SwapBuffers()));
}

void psx_frame_swap_enable(int32_t flag) { galvo::frame_swap_enable(flag); }

PsxDrawEnv* psx_draw_env_put(PsxDrawEnv* env) { return galvo::draw_env_put(env); }
