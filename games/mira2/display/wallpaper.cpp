// The wallpaper around the game's picture: drawn into the three frames after
// each reset of its counter (every presentation that does not swap resets
// it, and so does player 1's display-switch press), while a wallpaper set is
// chosen, the picture does not fill the screen and the wallpaper is enabled.
// The image is the shell's wallpaper of the title (the module's: "BRASK.AIM"
// for set 1, "BRASK_2.AIM" for the others), read through the shell's pack,
// made into the layer's tile background at its first draw.
#include "games/mira2/display/display.h"
#include "shell/graphics/sprites/texture_manager.h"
#include "shell/platform/controller.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/draw/draw_internal.h"
#include "shell/platform/settings_store.h"
#include "shell/platform/util/singleton.h"
#include "shell/save/system_update.h"

using namespace psx_draw_internal;

void wallpaper_frame_draw() {
    if (settings_wallpaper_set() != 0 && system_session_mode() != 1 &&
        (key_states[0].pressed & mira2::kDisplaySwitchBit) != 0)
        g_flags.wallpaper_counter = 0;
    if (g_flags.wallpaper_counter >= mira2::kWallpaperFrames || settings_wallpaper_set() == 0 ||
        settings_screen_size() == 2 || !g_flags.wallpaper_enabled)
        return;
    ++g_flags.wallpaper_counter;
    CTextureMng* tm = CSharedInstance<CTextureMng>::Acquire();
    tm->Unbind();
    wallpaper_background_show(wallpaper_image_name());  // the image counts at the first draw only
    CSharedInstance<CTextureMng>::Release();
}
