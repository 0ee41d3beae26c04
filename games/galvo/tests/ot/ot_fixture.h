// A display of 320 x 240 on our console for the ordering-table draw,
// the engine's page and CLUT stores with a small texture, and the state the
// tests change put back as they found it.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/graphics/display.h"
#include "console/graphics/ge_testhooks.h"
#include "console/kernel/memory.h"
#include "games/galvo/engine/ot/ot.h"
#include "games/galvo/tests/video/vram_fixture.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/draw/draw_layout.h"
#include "shell/platform/draw/env.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/psx/ot.h"
#include "shell/platform/psx/prim.h"
#include "shell/platform/settings_store.h"
#include "shell/shell_reset.h"
#include "testing/harness/run_console.h"

namespace galvo {

class OtTest : public VramTest {
protected:
    // Page slot 0 (x 64) as a 4-bit page, slot 1 (x 128) as an 8-bit page.
    static constexpr uint16_t kPage4 = 0x00;
    static constexpr uint16_t kPage8 = 0x81;
    static constexpr uint16_t kClut4 = 0;   // (0, 490)
    static constexpr uint16_t kClut8 = 16;  // (0, 491): 16 slots

    void SetUp() override {
        VramTest::SetUp();
        attached_ = game_interface() != nullptr;
        if (!attached_) game_interface_attach();
        mode_ = settings_display_mode();
        size_ = settings_screen_size();
        wallpaper_ = settings_wallpaper_set();
    }
    void TearDown() override {
        settings_set_display_mode(mode_);
        settings_set_screen_size(size_);
        settings_set_wallpaper_set(wallpaper_);
        psx_draw_reset();
        psx_env_reset();
        psx_pad_reset();
        if (!attached_) game_interface_detach();
        VramTest::TearDown();
    }

    // Runs `body` on the console with the display set up in display mode 3,
    // screen size 1 and no wallpaper unless the test says otherwise.
    template <typename Body>
    void on_display(Body body, int32_t mode = 3, int32_t size = 1, int32_t wallpaper = 0) {
        const console::RunResult r = harness::run_console([&] {
            settings_set_display_mode(mode);
            settings_set_screen_size(size);
            settings_set_wallpaper_set(wallpaper);
            psx_draw_reset();
            psx_env_reset();
            psx_gpu_reset(0);
            PsxDispEnv disp{};
            psx_disp_env_default(&disp, 0, 0, 320, 240);
            psx_disp_env_put(&disp);
            PsxDrawEnv& draw = psx_current_draw_env();
            draw = PsxDrawEnv{};
            psx_draw_env_default(&draw, 0, 0, 320, 240);
            body();
            console::test::ge_log(false);
        });
        EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
    }

    // The 4-bit page holds colour 1 in u 0-15 and colour 2 in u 16-31 of its
    // first 16 lines; the 8-bit page colour 5 in u 0-15. CLUT 0: colour 1
    // red, 2 green; the 256-colour CLUT from slot 16: colour 5 blue.
    static void upload_textures() {
        std::vector<uint16_t> p4(8 * 16);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 8; ++x) p4[y * 8 + x] = x < 4 ? 0x1111 : 0x2222;
        const PsxRect r4{64, 0, 8, 16};
        vram_load_image(&r4, p4.data());
        std::vector<uint16_t> p8(8 * 16, 0x0505);
        const PsxRect r8{128, 0, 8, 16};
        vram_load_image(&r8, p8.data());
        uint16_t c16[16] = {0, 0x001F, 0x03E0};
        EXPECT_EQ(clut_load16(c16, 0, 490), kClut4);
        uint16_t c256[256] = {};
        c256[5] = 0x7C00;
        EXPECT_EQ(clut_load256(c256, 0, 491), kClut8);
    }

    static void sprite(PsxSprite* s, int16_t x, int16_t y, uint8_t u, uint16_t clut, bool semi = false) {
        psx_prim_init_sprite(s);
        s->x = x, s->y = y, s->u = u, s->v = 0, s->w = 16, s->h = 16, s->clut = clut;
        s->r = s->g = s->b = 128;
        if (semi) psx_prim_set_semi_trans(s, 1);
    }

    // The textured draws of the walk: the strip commands before the
    // composition binds the frame image.
    static std::vector<std::string> walk_draws() {
        std::vector<std::string> draws;
        for (const std::string& l : console::test::ge_log_lines()) {
            if (l.rfind("texture 1 512x256", 0) == 0) break;
            if (l.rfind("draw 4 0x80011e ", 0) == 0) draws.push_back(l.substr(16));
        }
        return draws;
    }

    // A pixel of the emulated frame image (the ordering table's target).
    static uint32_t frame_pixel(int x, int y) { return console::test::edram_pixel_rgba(kEdramFrameImage, x, y); }
    // A pixel of the screen shown from the next vertical blank on.
    static uint32_t shown_pixel(int x, int y) {
        console::display::WaitVblankStart();
        return console::test::edram_pixel_rgba(console::display::shown().address - console::kEdramBase, x, y);
    }

    bool attached_ = false;
    int32_t mode_ = 0, size_ = 0, wallpaper_ = 0;
};

}  // namespace galvo
