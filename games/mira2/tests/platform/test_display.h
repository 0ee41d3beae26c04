// The display the module's drawing tests (and its draw fuzz target) draw
// under: the fake module's interfaces, display mode 0, screen size 0, no
// wallpaper, the graphics set up afresh, a 320 x 240 display whose whole is
// the drawing area. Call inside a console run; test_display_end detaches.
#pragma once

#include "shell/platform/draw/draw.h"
#include "shell/platform/draw/env.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/settings_store.h"
#include "shell/shell_reset.h"

namespace mira2::test {

inline void test_display_start() {
    game_interface_attach();
    settings_set_display_mode(0);
    settings_set_screen_size(0);
    settings_set_wallpaper_set(0);
    psx_draw_reset();
    psx_gpu_reset(0);
    PsxDispEnv disp{};
    psx_disp_env_default(&disp, 0, 0, 320, 240);
    psx_disp_env_put(&disp);
    PsxDrawEnv draw{};
    psx_draw_env_default(&draw, 0, 0, 320, 240);
    psx_draw_env_put(&draw);
}

inline void test_display_end() { game_interface_detach(); }

}  // namespace mira2::test
