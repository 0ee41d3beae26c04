// The wallpaper as a tile background: its image repeated at one texel a
// pixel around the game's picture, on the normal and on the rotated display,
// and made once for the run.
#include <gtest/gtest.h>

#include "console/graphics/display.h"
#include "console/graphics/ge_testhooks.h"
#include "console/kernel/memory.h"
#include "shell/graphics/sprites/texture_manager.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/draw/env.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/psx/ot.h"
#include "shell/platform/settings_store.h"
#include "shell/platform/util/singleton.h"
#include "testing/harness/run_console.h"
#include "testing/shell_harness/pack_run.h"
#include "tools/testdisc/disc_graphics.h"

namespace {

uint32_t as5551(uint32_t c) {
    auto ch = [](uint32_t v) { v >>= 3; return (v << 3) | (v >> 2); };
    return ch(c & 0xFF) | ch((c >> 8) & 0xFF) << 8 | ch((c >> 16) & 0xFF) << 16 | 0xFF000000u;
}
uint32_t shown_pixel(int x, int y) {
    return console::test::edram_pixel_rgba(console::display::shown().address - console::kEdramBase, x, y);
}

// The test disc's wallpapers are 32 x 32 checkerboards of 8-pixel cells.
TEST(WallpaperTiles, TheImageRepeatsOneTexelAPixelInBothDisplayModes) {
    for (int32_t mode : {3, 2}) {
        SCOPED_TRACE(mode);
        console::RunConfig config = harness::test_config();
        config.disc_dir = harness::test_disc_dir();
        const console::RunResult r = harness::run_console(config, [&] {
            harness::pack_open_fresh();
            game_interface_attach();
            settings_set_display_mode(mode);
            settings_set_screen_size(1);
            settings_set_wallpaper_set(1);
            psx_draw_reset();
            psx_gpu_reset(0);
            PsxDispEnv disp{};
            psx_disp_env_default(&disp, 0, 0, 320, 240);
            psx_disp_env_put(&disp);
            static uint32_t ot[1];
            psx_ot_clear(ot, 1);
            psx_ot_draw(ot);
            console::display::WaitVblankStart();
            const uint32_t a = as5551(testdisc::wallpaper_colour_a(game_title_index()));
            const uint32_t b = as5551(testdisc::wallpaper_colour_b(0));
            // A patch of the frame left of the picture.
            const int x0 = 4, y0 = 100;
            const uint32_t first = shown_pixel(x0, y0);
            EXPECT_TRUE(first == a || first == b) << std::hex << first;
            for (int k = 1; k < 10; ++k) {
                const uint32_t want = k % 2 == 0 ? first : (first == a ? b : a);
                EXPECT_EQ(shown_pixel(x0 + 8 * k, y0), want) << "cell " << k << " across";
                EXPECT_EQ(shown_pixel(x0, y0 + 8 * k), want) << "cell " << k << " down";
            }
            // The game's (empty, black) picture covers the hole.
            EXPECT_EQ(shown_pixel(240, 136) & 0xFFFFFF, 0u);
            // The background is made once: a second frame takes no more slots.
            CSharedRef<CTextureMng> tm;
            int taken = 0;
            for (int32_t i = kTextureFixedSlots; i < kTextureSlotCount; ++i) taken += tm->Slot(i)->format >= 0;
            psx_ot_draw(ot);
            int again = 0;
            for (int32_t i = kTextureFixedSlots; i < kTextureSlotCount; ++i) again += tm->Slot(i)->format >= 0;
            EXPECT_EQ(taken, 1);
            EXPECT_EQ(again, 1);
        });
        EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
    }
}

}  // namespace
