// Environments, the screen layout, the border bands, the frame-image
// helpers, the loading screen's bar and the wallpaper frame.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "console/graphics/display.h"
#include "console/graphics/ge_testhooks.h"
#include "console/kernel/memory.h"
#include "shell/platform/disc/asset_pack.h"
#include "shell/platform/disc/disc_access.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/draw/loading_screen.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/draw/draw_layout.h"
#include "shell/platform/draw/env.h"
#include "shell/platform/psx/ot.h"
#include "shell/platform/settings_store.h"
#include "shell/shell_reset.h"
#include "testing/shell_harness/pack_run.h"
#include "testing/harness/run_console.h"
#include "tools/testdisc/disc_graphics.h"
#include "tools/testdisc/test_images.h"

namespace {

// Rounds a colour the way a 16-bit frame does, so it can be compared with a pixel read back: each
// channel keeps its top 5 bits and refills the low 3 from the highest of them. 0x80 becomes 16,
// then 128 | 4 = 0x84. Alpha is forced to 0xFF.
uint32_t as5551(uint32_t c) {
    auto ch = [](uint32_t v) { v >>= 3; return (v << 3) | (v >> 2); };
    return ch(c & 0xFF) | ch((c >> 8) & 0xFF) << 8 | ch((c >> 16) & 0xFF) << 16 | 0xFF000000u;
}
// Reads from the buffer on display, not the one being drawn, so the tests wait for a vblank after
// a draw before they call it.
uint32_t shown_pixel(int x, int y) {
    return console::test::edram_pixel_rgba(console::display::shown().address - console::kEdramBase, x, y);
}

// The layout functions take only the picture's size; mode and screen size reach them through these
// settings, so this has to run before the layout call.
void with_settings(int32_t mode, int32_t size) {
    game_interface_attach();
    settings_set_display_mode(mode);
    settings_set_screen_size(size);
}

TEST(PsxEnv, ScreenLayoutPlacesThePicture) {
    // At size 1 the expected rect is the picture less 14 dots across and 8 lines down, centred on
    // (240, 136): 256 x 240 gives 242 x 232, so left is 240 - 121 = 119 and top is 136 - 116 = 20.
    // In mode 2 the sides trade places: 320 x 240 gives 232 x 306, which passes the 272-line
    // screen by 17 at the top and at the bottom.
    const struct { int32_t w, h, mode, size; PsxLayoutRect rect; } cases[] = {
        {320, 240, 3, 0, {59, 0, 421, 272}},
        {256, 240, 3, 1, {119, 20, 361, 252}},
        {224, 256, 0, 0, {138, 0, 342, 272}},
        {320, 240, 1, 0, {135, 0, 345, 272}},
        {320, 240, 2, 1, {124, -17, 356, 289}},
        {320, 240, 2, 0, {59, 0, 421, 272}},
        {320, 240, 0, 2, {0, 0, 480, 272}},
        {256, 224, 2, 2, {0, 0, 480, 272}},
        {14, 240, 1, 0, {138, 0, 342, 272}},  // nothing to divide by: the base width
    };
    for (const auto& c : cases) {
        with_settings(c.mode, c.size);
        psx_screen_layout(c.w, c.h);
        const PsxLayoutRect& r = psx_layout_rect();
        EXPECT_EQ(r.left, c.rect.left) << c.w << "x" << c.h << " m" << c.mode << " s" << c.size;
        EXPECT_EQ(r.top, c.rect.top) << c.w << "x" << c.h << " m" << c.mode << " s" << c.size;
        EXPECT_EQ(r.right, c.rect.right) << c.w << "x" << c.h << " m" << c.mode << " s" << c.size;
        EXPECT_EQ(r.bottom, c.rect.bottom) << c.w << "x" << c.h << " m" << c.mode << " s" << c.size;
    }
    // This test attaches the interface outside a console run, so it detaches it itself before the
    // next test.
    game_interface_detach();
}

TEST(PsxEnv, ScreenQuadCropsAndTurns) {
    // Vertices run top left, top right, bottom left, bottom right. Mode 3 crops to u 5..311 and v
    // 8..240, which is 306 x 232 texels; mode 1 takes the whole image. Mode 2 uses the same crop
    // turned a quarter clockwise: the image's top left (5, 8) lands on the screen's top right.
    const struct { int32_t mode; uint16_t uv[4][2]; } cases[] = {
        {3, {{5, 8}, {311, 8}, {5, 240}, {311, 240}}},
        {1, {{0, 0}, {320, 0}, {0, 240}, {320, 240}}},
        {2, {{5, 240}, {5, 8}, {311, 240}, {311, 8}}},
    };
    for (const auto& c : cases) {
        with_settings(c.mode, 1);
        psx_screen_layout(320, 240);
        console::gu::VertexTexColor16 q[4];
        psx_screen_quad(q, 320, 240);
        const PsxLayoutRect& r = psx_layout_rect();
        const int xs[4] = {r.left, r.right, r.left, r.right}, ys[4] = {r.top, r.top, r.bottom, r.bottom};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(q[i].u, c.uv[i][0]) << "mode " << c.mode << " vertex " << i;
            EXPECT_EQ(q[i].v, c.uv[i][1]) << "mode " << c.mode << " vertex " << i;
            EXPECT_EQ(q[i].x, xs[i]);
            EXPECT_EQ(q[i].y, ys[i]);
            EXPECT_EQ(q[i].color, 0xFFFFFFFFu);
        }
    }
    // The rect for these settings, 59..421 by 0..272, is centred on (240, 136), so the middle of
    // the screen has to map to itself.
    float x = 240, y = 136;
    with_settings(3, 0);
    psx_screen_layout(320, 240);
    psx_screen_point_map(&x, &y);
    EXPECT_FLOAT_EQ(x, 240.0f);
    EXPECT_FLOAT_EQ(y, 136.0f);
    game_interface_detach();
}

TEST(PsxEnv, EnvironmentPutsAndBorderBands) {
    harness::run_console([] {
        with_settings(3, 1);
        psx_draw_reset();
        PsxDrawEnv draw{};
        psx_draw_env_default(&draw, 16, 250, 288, 224);
        draw.tpage = 0x1A5;
        EXPECT_EQ(psx_draw_env_put(&draw), &draw);
        EXPECT_EQ(psx_current_draw_env().clip.y, 10);
        EXPECT_EQ(psx_current_draw_env().tpage, 0x1A5);
        EXPECT_EQ(psx_draw_env_put(nullptr), nullptr);
        // Writes through the returned reference into the live environment. The bands below are
        // worked out from this clip, 16, 8, 288 x 224, not from the local draw.
        psx_current_draw_env().clip.y = 8;

        psx_gpu_reset(0);
        PsxDispEnv disp{};
        psx_disp_env_default(&disp, 0, 0, 320, 240);
        psx_disp_env_put(&disp);
        PsxDispEnv moved = disp;
        moved.display.x = 40;
        psx_disp_env_put(&moved);  // same size: nothing changes
        EXPECT_EQ(psx_current_disp_env().display.x, 0);
        EXPECT_EQ(psx_disp_env_put(nullptr), nullptr);

        psx_draw_offset_set(10, 5);
        // With offset (10, 5) taken off, the clip starts at (6, 3) and ends at (294, 227). Each
        // band touches one of those edges: the upper one ends at -133 + 136 = 3 and the left one
        // at -138 + 144 = 6. The upper and lower bands reach 16 further on both sides, from -10 to
        // 310.
        const struct { int16_t x, y, w, h; } bands[] = {
            {-10, -133, 320, 136},  // above
            {-10, 227, 320, 128},   // below
            {294, 3, 128, 224},     // right
            {-138, 3, 144, 224},    // left
        };
        for (int i = 0; i < 4; ++i) {
            PsxTile t{};
            psx_border_rect(i, &t);
            EXPECT_EQ(t.x, bands[i].x) << i;
            EXPECT_EQ(t.y, bands[i].y) << i;
            EXPECT_EQ(t.w, bands[i].w) << i;
            EXPECT_EQ(t.h, bands[i].h) << i;
            EXPECT_EQ(t.r | t.g | t.b, 0) << i;
        }
        psx_screen_offset_set(-4, 99);
        // The limit of 99 asked for above reads back as 30.
        EXPECT_EQ(psx_screen_offset_max(), 30);
    });
}

TEST(PsxEnv, FrameImageHelpersStayInsideTheImage) {
    harness::run_console([] {
        with_settings(3, 1);
        psx_draw_reset();
        psx_gpu_reset(0);
        uint8_t* image = console::edram() + kEdramFrameImage;
        std::memset(image, 0x11, 0x40000);
        PsxDispEnv disp{};
        psx_disp_env_default(&disp, 0, 0, 320, 240);
        psx_disp_env_put(&disp);
        psx_frame_image_clear();
        EXPECT_EQ(image[239 * 1024 + 639], 0);
        EXPECT_EQ(image[239 * 1024 + 640], 0x11);
        EXPECT_EQ(image[240 * 1024], 0x11);
        // The 8 extra entries are a guard: a 600 x 300 request may write at most 512 x 256 texels,
        // so the entry just past them has to keep 0xBEEF.
        std::vector<uint16_t> out(512 * 256 + 8, 0xBEEF);
        const PsxRect huge{3, 3, 600, 300};
        EXPECT_EQ(psx_frame_image_store(&huge, out.data()), 0);
        EXPECT_EQ(out[512 * 256], 0xBEEF);
        EXPECT_EQ(out[0], 0);
        EXPECT_EQ(out[512 * 255 + 511], 0x1111);

        // A picture shown in place of the frame image; sizes that are not a
        // power of two up to 512 are refused.
        std::vector<uint16_t> red(16 * 16, 0x801F);
        const PsxRect r{0, 0, 16, 16};
        EXPECT_EQ(psx_frame_show_image(&r, red.data()), 0);
        const PsxRect bad{0, 0, 20, 16};
        EXPECT_EQ(psx_frame_show_image(&bad, red.data()), -1);
        // The refused 20 x 16 picture must not displace the accepted one, so the frame presented
        // here is still red: 0x801F has the low five bits, red, full.
        psx_frame_present();
        console::display::WaitVblankStart();
        EXPECT_EQ(shown_pixel(240, 136), 0xFF0000FFu);
    });
}

TEST(LoadingScreen, TheBarGrowsByTheStepUntilFull) {
    console::RunConfig config = harness::test_config();
    config.disc_dir = harness::test_disc_dir();
    const console::RunResult r = harness::run_console(config, [] {
        harness::pack_open_fresh();
        // The expected colours come from the test disc's images, so nothing below means anything
        // without the pack. A failed ASSERT leaves only this lambda, not the whole test.
        ASSERT_TRUE(pack_is_open());
        psx_draw_reset();
        loading_screen_reset();
        loading_screen_set_step(0.065f);
        const uint32_t fill = as5551(testdisc::kLoadingBarFill), back = as5551(testdisc::kLoadingBarBack);
        for (int n = 1; n <= 18; ++n) {
            loading_screen_step();
            console::display::WaitVblankStart();
            // The fill is cut to whole pixels: step 1 gives 0.065 * 173 = 11.2, so 11, and step 15
            // gives 168. Step 16 would reach 1.04 and is held at the full 173; two more steps
            // check that it stays there.
            const int w = n >= 16 ? 173 : static_cast<int>(n * 0.065 * 173);
            EXPECT_EQ(shown_pixel(285, 256), fill) << n;
            EXPECT_EQ(shown_pixel(285 + w - 1, 257), fill) << n;
            // A full bar has no background pixel to its right, so this check applies only before
            // step 16.
            if (w < 173) {
                EXPECT_EQ(shown_pixel(285 + w, 256), back) << n;
            }
            EXPECT_EQ(shown_pixel(285 + 172, 257), n >= 16 ? fill : back) << n;
            EXPECT_EQ(shown_pixel(288, 244), as5551(testdisc::kLoadingCaptionA)) << n;
        }
        // The test never calls psx_gpu_reset itself, so the set-up must have come from the calls
        // above.
        EXPECT_TRUE(psx_gpu_initialised());
        // After the end, steps draw nothing more.
        loading_screen_end();
        const uint32_t vblanks = console::display::GetVcount();
        loading_screen_step();
        // An unchanged count shows that the step returned without waiting for a vblank.
        EXPECT_EQ(console::display::GetVcount(), vblanks);
    });
    EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
}

TEST(Wallpaper, FramesThePictureWithTheChosenMember) {
    // The second set's rows lie 19 after the first's: 7 becomes 26, just as 17 becomes 36 for the
    // names below. Set 0 has no wallpaper, marked by row -1.
    const struct { int32_t set; int row; } cases[] = {{1, 7}, {2, 26}, {0, -1}};
    EXPECT_STREQ(wallpaper_table_row(17), "DATA/WALL/USA/OLM.AIM");
    EXPECT_STREQ(wallpaper_table_row(36), "DATA/WALL/USA/OLM_2.AIM");
    EXPECT_EQ(wallpaper_table_row(38), nullptr);
    for (const auto& c : cases) {
        console::RunConfig config = harness::test_config();
        config.disc_dir = harness::test_disc_dir();
        const console::RunResult r = harness::run_console(config, [&] {
            harness::pack_open_fresh();
            with_settings(3, 1);
            settings_set_wallpaper_set(c.set);
            psx_draw_reset();
            psx_gpu_reset(0);
            PsxDispEnv disp{};
            psx_disp_env_default(&disp, 0, 0, 320, 240);
            psx_disp_env_put(&disp);
            static uint32_t ot[1];
            psx_ot_clear(ot, 1);
            // The table is empty, yet drawing it still composes a whole frame, wallpaper included.
            psx_ot_draw(ot);
            console::display::WaitVblankStart();
            const uint32_t want = c.row < 0 ? 0u : as5551(testdisc::wallpaper_colour_a(c.row));
            // At size 1 the picture spans 87 to 393 across, so x = 40 lies in the wallpaper to its
            // left.
            EXPECT_EQ(shown_pixel(40, 30), want) << "set " << c.set;
            if (c.row >= 0) {
                EXPECT_STREQ(wallpaper_image_name(), wallpaper_table_row(c.row));
            }
            // The game's (empty, black) picture covers the middle.
            EXPECT_EQ(shown_pixel(240, 136) & 0xFFFFFF, 0u);
        });
        EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
    }
}

}  // namespace
