// The module's screen layout by display mode and screen size, the corners
// that map the frame image onto it, the point map, the draw environment that
// presents, the display environment that only presents on a new size, the
// present's skip count and swap flag, and the graphics set-up done once.
#include <gtest/gtest.h>

#include <cstring>

#include "console/graphics/display.h"
#include "console/graphics/display_testhooks.h"
#include "console/kernel/kernel_testhooks.h"
#include "games/mira2/display/display.h"
#include "games/mira2/platform/texture_cache.h"
#include "games/mira2/tests/display/display_fixture.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/draw/draw_internal.h"
#include "shell/platform/draw/env.h"
#include "shell/platform/psx/texture_cache.h"

namespace {

using mira2::test::DisplaySettings;
using mira2::test::with_module_display;

struct LayoutCase {
    const char *what;
    int32_t mode, size, width, height;
    PsxLayoutRect rect;
};
// Worked from the layout rules: margins 30 and 133 (right 0 in mode 1).
const LayoutCase kLayouts[] = {
    {"mode 0 full height, narrow picture", 0, 0, 320, 240, {138, 0, 342, 272}},
    {"mode 0 full height, the module's picture", 0, 0, 384, 240, {138, 0, 342, 272}},
    {"mode 0 full height, wide picture", 0, 0, 480, 240, {59, 0, 421, 272}},
    {"mode 3 as mode 0", 3, 0, 320, 240, {138, 0, 342, 272}},
    {"mode 1 full height: 133 x 204 / 157 + 204", 1, 0, 320, 240, {52, 0, 428, 272}},
    {"mode 1 full height, the module's picture", 1, 0, 384, 240, {77, 0, 403, 272}},
    {"mode 1 full height, nothing to divide by", 1, 0, 163, 240, {138, 0, 342, 272}},
    {"mode 2 full height", 2, 0, 320, 240, {59, 0, 421, 272}},
    {"mode 2 full height, any display", 2, 0, 384, 200, {59, 0, 421, 272}},
    {"mode 0 full screen", 0, 2, 384, 240, {0, 0, 480, 272}},
    {"mode 2 full screen", 2, 2, 384, 240, {0, 0, 480, 272}},
    {"mode 0 kept size: 3 / 4 of the height across", 0, 1, 384, 240, {150, 16, 330, 256}},
    {"mode 1 kept size", 1, 1, 384, 240, {102, 16, 378, 256}},
    {"mode 1 kept size, nothing to divide by", 1, 1, 133, 240, {150, 16, 330, 256}},
    {"mode 2 kept size", 2, 1, 384, 240, {120, 46, 360, 226}},
    {"mode 2 other size", 2, 3, 384, 240, {120, 25, 360, 247}},
    {"mode 0 other size", 0, 3, 384, 240, {129, 16, 351, 256}},
    {"mode 1 other size", 1, 3, 384, 240, {63, 16, 417, 256}},
};

TEST(Mira2ScreenLayout, TheRectangleFollowsModeSizeAndDisplay) {
    for (const LayoutCase &c : kLayouts) {
        SCOPED_TRACE(c.what);
        const PsxLayoutRect r = mira2::screen_layout_for(c.mode, c.size, c.width, c.height);
        EXPECT_EQ(r.left, c.rect.left);
        EXPECT_EQ(r.top, c.rect.top);
        EXPECT_EQ(r.right, c.rect.right);
        EXPECT_EQ(r.bottom, c.rect.bottom);
    }
}

TEST(Mira2ScreenLayout, MarginsHideThirtyColumnsLeftAndAHundredAndThirtyThreeRight) {
    for (int32_t mode : {0, 1, 2, 3}) {
        const mira2::ScreenMargins m = mira2::screen_margins(mode);
        EXPECT_EQ(m.left, 30);
        EXPECT_EQ(m.right, mode == 1 ? 0 : 133);
        EXPECT_EQ(m.top, 0);
        EXPECT_EQ(m.bottom, 0);
    }
}

// The layout of the current settings is stored where the shell reads it, and
// the corners take the frame image's shown columns, turned in mode 2.
TEST(Mira2ScreenLayout, TheQuadMapsTheShownColumnsOntoTheRectangle) {
    struct Case {
        int32_t mode;
        int32_t x[4], y[4], u[4], v[4];
    };
    const Case cases[] = {
        {0, {138, 342, 138, 342}, {0, 0, 272, 272}, {30, 251, 30, 251}, {0, 0, 240, 240}},
        {1, {77, 403, 77, 403}, {0, 0, 272, 272}, {30, 384, 30, 384}, {0, 0, 240, 240}},
        {2, {59, 421, 59, 421}, {0, 0, 272, 272}, {30, 30, 251, 251}, {240, 0, 240, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        with_module_display({c.mode, 0, 0}, [&] {
            psx_screen_layout(384, 240);
            const PsxLayoutRect &r = psx_layout_rect();
            EXPECT_EQ(r.left, c.x[0]);
            EXPECT_EQ(r.right, c.x[1]);
            console::gu::VertexTexColor16 q[4];
            std::memset(q, 0x55, sizeof q);
            psx_screen_quad(q, 384, 240);
            for (int i = 0; i < 4; ++i) {
                SCOPED_TRACE(i);
                EXPECT_EQ(q[i].x, c.x[i]);
                EXPECT_EQ(q[i].y, c.y[i]);
                EXPECT_EQ(q[i].u, c.u[i]);
                EXPECT_EQ(q[i].v, c.v[i]);
                EXPECT_EQ(q[i].color, 0xFFFFFFFFu);
                EXPECT_EQ(q[i].z, -1);
            }
        });
    }
}

TEST(Mira2ScreenLayout, PointsOfTheScreenMapIntoTheRectangle) {
    with_module_display({0, 0, 0, 320, 240}, [] {
        // The display put laid out 138, 0, 342, 272.
        const float in[][2] = {{0, 0}, {480, 272}, {240, 136}};
        const float out[][2] = {{138, 0}, {342, 272}, {240, 136}};
        for (int i = 0; i < 3; ++i) {
            float x = in[i][0], y = in[i][1];
            psx_screen_point_map(&x, &y);
            EXPECT_FLOAT_EQ(x, out[i][0]);
            EXPECT_FLOAT_EQ(y, out[i][1]);
        }
    });
}

// The draw environment is copied whole with its area's y modulo 256 (sign
// kept), and putting it presents a frame; null only presents.
TEST(Mira2DisplayEnv, PuttingTheDrawEnvironmentKeepsItAndPresents) {
    with_module_display({}, [] {
        const int16_t ys[][2] = {{240, 240}, {256, 0}, {300, 44}, {-20, -20}, {-300, -44}};
        for (const auto &y : ys) {
            SCOPED_TRACE(y[0]);
            PsxDrawEnv env{};
            psx_draw_env_default(&env, 3, y[0], 100, 50);
            env.tpage = 0x1D;
            env.further[83] = 0xA5;
            const uint32_t before = console::test::presented_frames();
            EXPECT_EQ(psx_draw_env_put(&env), &env);
            console::display::WaitVblankStart();
            EXPECT_EQ(console::test::presented_frames(), before + 1);
            const PsxDrawEnv &cur = psx_current_draw_env();
            EXPECT_EQ(cur.clip.x, 3);
            EXPECT_EQ(cur.clip.y, y[1]);
            EXPECT_EQ(cur.clip.w, 100);
            EXPECT_EQ(cur.tpage, 0x1D);
            EXPECT_EQ(cur.further[83], 0xA5);
        }
        const uint32_t before = console::test::presented_frames();
        EXPECT_EQ(psx_draw_env_put(nullptr), nullptr);
        console::display::WaitVblankStart();
        EXPECT_EQ(console::test::presented_frames(), before + 1);
        EXPECT_EQ(psx_current_draw_env().clip.w, 100);
    });
}

TEST(Mira2DisplayEnv, AnUnchangedSizePresentsNothingANewOneLaysOut) {
    with_module_display({0, 0, 0, 320, 240}, [] {
        const uint32_t vblank = console::display::GetVcount();
        PsxDispEnv same{};
        psx_disp_env_default(&same, 8, 0, 320, 240);
        psx_disp_env_put(&same);
        EXPECT_EQ(console::display::GetVcount(), vblank);
        EXPECT_EQ(psx_current_disp_env().display.x, 0);  // the old record stays

        PsxDispEnv wider{};
        psx_disp_env_default(&wider, 8, 0, 480, 240);
        psx_disp_env_put(&wider);
        EXPECT_GT(console::display::GetVcount(), vblank);
        EXPECT_EQ(psx_display_width(), 480);
        EXPECT_EQ(psx_current_disp_env().display.x, 8);
        EXPECT_EQ(psx_layout_rect().left,
                  59);  // 317 columns shown: the wide picture
    });
}

// A skip count of 2: two presentations clear and keep the shown buffer, the
// third swaps; with swapping off none swaps and each one has the wallpaper
// drawn again.
TEST(Mira2Present, SkippedAndUnswappedFramesKeepTheShownBuffer) {
    with_module_display({}, [] {
        auto &flags = psx_draw_internal::g_flags;
        auto present_and_show = [] {
            psx_frame_present();
            console::display::WaitVblankStart();
            return console::display::shown().address;
        };
        const uint32_t start = present_and_show();
        psx_frame_skip_set(2);
        EXPECT_EQ(present_and_show(), start);
        EXPECT_EQ(present_and_show(), start);
        const uint32_t third = present_and_show();
        EXPECT_NE(third, start);
        EXPECT_EQ(present_and_show(), start);

        psx_frame_swap_enable(0);
        for (int i = 0; i < 3; ++i) {
            flags.wallpaper_counter = 3;
            EXPECT_EQ(present_and_show(), start);
            EXPECT_EQ(flags.wallpaper_counter, 0);
        }
        // A swapping presentation leaves the counter alone.
        psx_frame_swap_enable(1);
        flags.wallpaper_counter = 2;
        EXPECT_NE(present_and_show(), start);
        EXPECT_EQ(flags.wallpaper_counter, 2);
    });
}

int g_vsync_calls = 0;
void count_vsync(int32_t) { ++g_vsync_calls; }

// The set-up runs once: a second reset installs no second handler, and the
// handler calls the stored function once a vertical blank.
TEST(Mira2GraphicsReset, SetUpOnceWithThePageCacheAndOneVerticalBlankHandler) {
    with_module_display({}, [] {
        // The set-up made the module's page cache: 16 slots from EDRAM + 0x17C000.
        psx_texture_cache_load(5);
        EXPECT_EQ(psx_texture_page_address(5), console::edram() + 0x17C000);
        EXPECT_EQ(mira2::texture_cache_find(6), nullptr);
        psx_texture_cache_init();

        EXPECT_EQ(psx_gpu_init(), -1);
        EXPECT_EQ(psx_gpu_reset(0), 0);
        EXPECT_EQ(psx_gpu_reset(3), 0);
        EXPECT_TRUE(console::test::vblank_handler_registered(0));
        g_vsync_calls = 0;
        psx_vsync_set_callback(count_vsync);
        for (int i = 0; i < 5; ++i) console::display::WaitVblankStart();
        EXPECT_EQ(g_vsync_calls, 5);
        psx_vsync_set_callback(nullptr);

        // Other modes do nothing, even after a shutdown.
        psx_gpu_shutdown();
        EXPECT_FALSE(console::test::vblank_handler_registered(0));
        EXPECT_EQ(psx_gpu_reset(1), 0);
        EXPECT_FALSE(psx_gpu_initialised());
        EXPECT_FALSE(console::test::vblank_handler_registered(0));
        EXPECT_EQ(psx_gpu_reset(0), 0);
        EXPECT_TRUE(psx_gpu_initialised());
        EXPECT_TRUE(console::test::vblank_handler_registered(0));
    });
}

}  // namespace
