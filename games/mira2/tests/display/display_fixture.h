// A console run with the module's display: the fake module's interfaces, the
// display settings of the case, the graphics set up afresh, a display of the
// given size whose whole is the drawing area. The settings go back to mode 0,
// size 0, no wallpaper when the body ends.
#pragma once

#include <functional>

#include <gtest/gtest.h>

#include "console/graphics/display.h"
#include "console/graphics/ge_testhooks.h"
#include "console/kernel/memory.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/draw/env.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/settings_store.h"
#include "shell/shell_reset.h"
#include "testing/harness/run_console.h"
#include "testing/shell_harness/pack_run.h"

namespace mira2::test {

struct DisplaySettings {
    int32_t mode = 0, size = 0, wallpaper = 0;
    int32_t width = 384, height = 240;  // the module's picture
};

inline void display_start(const DisplaySettings &s) {
    game_interface_attach();
    settings_set_display_mode(s.mode);
    settings_set_screen_size(s.size);
    settings_set_wallpaper_set(s.wallpaper);
    psx_draw_reset();
    psx_gpu_reset(0);
    PsxDispEnv disp{};
    psx_disp_env_default(&disp, 0, 0, s.width, s.height);
    psx_disp_env_put(&disp);
    PsxDrawEnv draw{};
    psx_draw_env_default(&draw, 0, 0, s.width, s.height);
    psx_draw_env_put(&draw);  // presents: shown from the next vertical blank
    console::display::WaitVblankStart();
}

inline void display_end() {
    settings_set_display_mode(0);
    settings_set_screen_size(0);
    settings_set_wallpaper_set(0);
    game_interface_detach();
}

// Runs body under the settings; with_disc: the test disc and its pack open
// (the wallpapers live there).
inline void with_module_display(const DisplaySettings &s, const std::function<void()> &body, bool with_disc = false) {
    console::RunConfig config = harness::test_config();
    if (with_disc) config.disc_dir = harness::test_disc_dir();
    const console::RunResult r = harness::run_console(config, [&] {
        if (with_disc) harness::pack_open_fresh();
        display_start(s);
        body();
        display_end();
    });
    EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
}

inline uint32_t shown_pixel(int x, int y) {
    return console::test::edram_pixel_rgba(console::display::shown().address - console::kEdramBase, x, y) | 0xFF000000u;
}

}  // namespace mira2::test
