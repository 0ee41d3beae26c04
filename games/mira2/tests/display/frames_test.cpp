// The module's frames as a person sees them: a game frame drawn through the
// ordering table and presented by the draw environment, shown on the screen
// in display modes 0-2 at screen sizes 0 and 1 (known pixels and the whole
// frame against its checked-in reference), the wallpaper around it for three
// frames after a reset, the frame of a suspended game, a scene's background
// frame and a whole image shown in place of the game's picture.
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "console/graphics/display.h"
#include "console/graphics/display_testhooks.h"
#include "console/host/headless/screenshot.h"
#include "games/mira2/display/display.h"
#include "games/mira2/tests/display/display_fixture.h"
#include "shell/platform/controller.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/draw/draw_internal.h"
#include "shell/platform/draw/draw_layout.h"
#include "shell/platform/draw/env.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/psx/ot.h"
#include "shell/platform/psx/prim.h"
#include "tools/testdisc/disc_graphics.h"

namespace {

using mira2::test::DisplaySettings;
using mira2::test::shown_pixel;
using mira2::test::with_module_display;

constexpr uint32_t kBlack = 0xFF000000u;

// A 384 x 240 picture: a dark blue ground, a red block at the top left of
// the shown columns (30-93, rows 0-31), a green block at their bottom right
// (188-251, rows 208-239), a white column at x 140-147 and a yellow row at y
// 116-123.
struct Picture {
    uint32_t ot[5];
    PsxTile tiles[5];
};
Picture g_picture;

// Tile channels are doubled (248 and up give 255) and shown through 5551.
constexpr uint32_t kRed = 0xFF0000FFu, kGreen = 0xFF00FF00u, kBlue = 0xFF840000u;

void tile(PsxTile *t, int16_t x, int16_t y, int16_t w, int16_t h, uint8_t r, uint8_t g, uint8_t b) {
    psx_prim_init_tile(t);
    t->x = x, t->y = y, t->w = w, t->h = h, t->r = r, t->g = g, t->b = b;
}

void build_picture() {
    psx_ot_clear(g_picture.ot, 5);
    tile(&g_picture.tiles[0], 0, 0, 384, 240, 0, 0, 64);
    tile(&g_picture.tiles[1], 30, 0, 64, 32, 248, 0, 0);
    tile(&g_picture.tiles[2], 188, 208, 64, 32, 0, 248, 0);
    tile(&g_picture.tiles[3], 140, 0, 8, 240, 248, 248, 248);
    tile(&g_picture.tiles[4], 0, 116, 384, 8, 248, 248, 0);
    for (int i = 0; i < 5; ++i) psx_ot_add_prims(&g_picture.ot[i], &g_picture.tiles[i], &g_picture.tiles[i]);
}

// One game frame: the table drawn (and composed), then presented where the
// game puts its draw environment; shown from the next vertical blank.
void draw_and_present() {
    psx_ot_draw(g_picture.ot);
    psx_draw_env_put(nullptr);
    console::display::WaitVblankStart();
}

// The frame image of that picture: the checked-in reference.
constexpr uint64_t kFrameImageHash = 0xdb671002fbec9e25ull;

struct Place {
    int x, y;
    uint32_t colour;
};
struct PictureCase {
    int32_t mode, size;
    PsxLayoutRect rect;
    Place places[4];  // red block, green block, outside the rectangle (black), ground
    uint64_t hash;    // the shown frame: the checked-in reference
};
// Picture point (px, py) lands at left + (px - 30) x pw / 221 and top + py x
// ph / 240 (mode 1: pw / 354), or in mode 2 at x = right - py x pw / 240,
// y = top + (px - 30) x ph / 221.
const PictureCase kPictures[] = {
    {0, 0, {138, 0, 342, 272},
     {{145, 10, kRed}, {330, 260, kGreen}, {130, 100, kBlack}, {160, 40, kBlue}}, 0x815b2a567401b55aull},
    {0, 1, {150, 16, 330, 256},
     {{155, 25, kRed}, {320, 248, kGreen}, {145, 100, kBlack}, {170, 50, kBlue}}, 0x3cfdeeb146c07e75ull},
    {1, 0, {77, 0, 403, 272},
     {{82, 10, kRed}, {260, 260, kGreen}, {70, 100, kBlack}, {330, 40, kBlue}}, 0xc091e2cde2ff71a2ull},
    {1, 1, {102, 16, 378, 256},
     {{106, 25, kRed}, {245, 248, kGreen}, {97, 100, kBlack}, {330, 50, kBlue}}, 0x866a603602ef1375ull},
    {2, 0, {59, 0, 421, 272},
     {{415, 8, kRed}, {65, 265, kGreen}, {50, 100, kBlack}, {300, 40, kBlue}}, 0x45764e963d2b9293ull},
    {2, 1, {120, 46, 360, 226},
     {{355, 50, kRed}, {125, 222, kGreen}, {115, 100, kBlack}, {300, 70, kBlue}}, 0x657997867a0b77e5ull},
};

TEST(Mira2Frames, AGameFrameShowsInEachDisplayModeAndSize) {
    for (const PictureCase &c : kPictures) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " size " << c.size);
        with_module_display({c.mode, c.size, 0}, [&] {
            build_picture();
            draw_and_present();
            const PsxLayoutRect &r = psx_layout_rect();
            EXPECT_EQ(r.left, c.rect.left);
            EXPECT_EQ(r.top, c.rect.top);
            EXPECT_EQ(r.right, c.rect.right);
            EXPECT_EQ(r.bottom, c.rect.bottom);
            for (const Place &p : c.places) EXPECT_EQ(shown_pixel(p.x, p.y), p.colour) << p.x << ", " << p.y;
            // The frame image is the game's picture whatever the display shows.
            const console::Rgba image =
                console::capture_buffer(kEdramFrameImage, 512, console::display::kFormat5551, 384, 240);
            EXPECT_EQ(console::rgba_hash(image), kFrameImageHash) << std::hex << console::rgba_hash(image);
            const console::Rgba shown = console::capture_shown();
            if (const char *dir = std::getenv("MIRA2_PICTURES")) {
                std::string error;
                console::png_write(std::string(dir) + "/image.png", image, &error);
                console::png_write(
                    std::string(dir) + "/frame_" + std::to_string(c.mode) + "_" + std::to_string(c.size) + ".png",
                    shown, &error);
            }
            EXPECT_EQ(console::rgba_hash(shown), c.hash) << std::hex << console::rgba_hash(shown);
        });
    }
}

// What a 5551 buffer gives back for a wallpaper colour.
uint32_t as5551(uint32_t c) {
    auto ch = [](uint32_t v) {
        v >>= 3;
        return (v << 3) | (v >> 2);
    };
    return ch(c & 0xFF) | ch((c >> 8) & 0xFF) << 8 | ch((c >> 16) & 0xFF) << 16 | 0xFF000000u;
}
int32_t wallpaper_counter() { return psx_draw_internal::g_flags.wallpaper_counter; }

// The module's wallpapers are its title's rows of the shell's table: set 1
// the first image, every other set the second.
TEST(Mira2Wallpaper, TheTitlesImagesAndTheSetThatPicksOne) {
    EXPECT_STREQ(wallpaper_table_row(11), "DATA/WALL/USA/BRASK.AIM");
    EXPECT_STREQ(wallpaper_table_row(19 + 11), "DATA/WALL/USA/BRASK_2.AIM");
    with_module_display({}, [] {
        const int32_t title = game_title_index();
        const struct { int32_t set, row; } cases[] = {{1, title}, {2, 19 + title}, {3, 19 + title}};
        for (const auto &c : cases) {
            settings_set_wallpaper_set(c.set);
            EXPECT_STREQ(wallpaper_image_name(), wallpaper_table_row(c.row)) << c.set;
        }
    });
}

// After a reset the wallpaper is drawn into three frames, then no more; what
// was drawn stays in both buffers, which the compose does not clear while a
// wallpaper is chosen. A presentation that does not swap, and player 1's
// display-switch press, start the three frames again.
TEST(Mira2Wallpaper, DrawnIntoTheThreeFramesAfterEachReset) {
    with_module_display(
        {0, 0, 1},
        [] {
            build_picture();
            const uint32_t a = as5551(testdisc::wallpaper_colour_a(game_title_index()));
            const uint32_t b = as5551(testdisc::wallpaper_colour_b(game_title_index()));
            auto wallpaper_shown = [&] {
                const uint32_t left = shown_pixel(4, 100), right = shown_pixel(470, 100);
                return (left == a || left == b) && (right == a || right == b);
            };
            const int32_t counts[] = {1, 2, 3, 3, 3};
            for (int32_t want : counts) {
                draw_and_present();
                EXPECT_EQ(wallpaper_counter(), want);
                EXPECT_TRUE(wallpaper_shown());
                EXPECT_EQ(shown_pixel(145, 10), kRed);  // the picture over the hole
            }
            const console::Rgba shown = console::capture_shown();
            if (const char *dir = std::getenv("MIRA2_PICTURES")) {
                std::string error;
                console::png_write(std::string(dir) + "/wallpaper.png", shown, &error);
            }
            EXPECT_EQ(console::rgba_hash(shown), 0x69a51a50cabc150aull) << std::hex << console::rgba_hash(shown);

            psx_frame_swap_enable(0);
            psx_frame_present();
            EXPECT_EQ(wallpaper_counter(), 0);
            psx_frame_swap_enable(1);
            draw_and_present();
            EXPECT_EQ(wallpaper_counter(), 1);

            for (int i = 0; i < 3; ++i) draw_and_present();
            EXPECT_EQ(wallpaper_counter(), 3);
            const int32_t kept = key_states[0].pressed;
            key_states[0].pressed = mira2::kDisplaySwitchBit;
            draw_and_present();
            key_states[0].pressed = kept;
            EXPECT_EQ(wallpaper_counter(), 1);
        },
        true);
}

// No wallpaper at the full screen size, with none chosen, or while disabled.
TEST(Mira2Wallpaper, NotDrawnAtFullScreenWithoutASetOrWhileDisabled) {
    const struct {
        const char *what;
        DisplaySettings settings;
        bool disabled;
    } cases[] = {
        {"full screen", {0, 2, 1}, false},
        {"no set", {0, 0, 0}, false},
        {"disabled", {2, 0, 2}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        with_module_display(
            c.settings,
            [&] {
                if (c.disabled) wallpaper_frame_enable(0);
                build_picture();
                draw_and_present();
                EXPECT_EQ(wallpaper_counter(), 0);
                if (c.settings.size != 2) { EXPECT_EQ(shown_pixel(4, 100), kBlack); }
                wallpaper_frame_enable(1);
            },
            true);
    }
}

// While the game is suspended each of the layer's own frames presents the
// frame composed before it and composes the game's last picture again, so the
// picture stays on the screen; each presents once.
TEST(Mira2Frames, TheSuspendedGamesLastPictureStaysOnTheScreen) {
    with_module_display({0, 0, 0}, [] {
        build_picture();
        psx_draw_env_put(nullptr);
        console::display::WaitVblankStart();
        psx_ot_draw(g_picture.ot);  // the game's last frame, not yet shown
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const uint32_t before = console::test::presented_frames();
            psx_wait_frame();
            console::display::WaitVblankStart();
            EXPECT_EQ(console::test::presented_frames(), before + 1);
            EXPECT_EQ(console::rgba_hash(console::capture_shown()), kPictures[0].hash);
            EXPECT_EQ(wallpaper_counter(), 0);
        }
    });
}

// A scene's background frame presents with a swap whatever the game set,
// keeping the game's swap flag and skip count, and composes the game's last
// picture under the scene without the overlays.
TEST(Mira2Frames, ASceneFrameShowsTheGamesLastPictureUnderTheScene) {
    with_module_display({0, 0, 0}, [] {
        build_picture();
        psx_draw_env_put(nullptr);
        console::display::WaitVblankStart();
        psx_ot_draw(g_picture.ot);
        const uint32_t before = console::display::shown().address;
        psx_frame_swap_enable(0);
        psx_frame_skip_set(2);
        psx_gpu_list_begin();  // the scene manager's frames run inside an open list
        psx_scene_frame_present();
        const auto& flags = psx_draw_internal::g_flags;
        EXPECT_EQ(flags.swap_enabled, 0);
        EXPECT_EQ(flags.frames_to_skip, 2);
        EXPECT_EQ(flags.overlays_suppressed, 0);
        console::display::WaitVblankStart();
        EXPECT_NE(console::display::shown().address, before);
        EXPECT_EQ(console::rgba_hash(console::capture_shown()), kPictures[0].hash);
        // The frame it composed shows at the next swapping presentation.
        psx_frame_finish();
        psx_frame_swap_enable(1);
        psx_frame_skip_set(0);
        psx_frame_present();
        console::display::WaitVblankStart();
        EXPECT_EQ(console::display::shown().address, before);
        EXPECT_EQ(console::rgba_hash(console::capture_shown()), kPictures[0].hash);
    });
}

// A whole image shown in the layout rectangle as one frame, of any size the
// engine can draw (1 to 512 a side, rows of the rectangle's width): display
// mode 0, screen size 0 shows the frame image's columns 30-347 in 138, 0,
// 342, 272, so the picture's own pixels show where they lie inside its size
// and nothing where the texture reaches past it. Sizes past the engine's
// and no pixels are refused.
TEST(Mira2Frames, AnImageOfAnySizeTheEngineTakesShowsInTheLayoutRectangle) {
    with_module_display({0, 0, 0}, [] {
        struct Case {
            int16_t w, h;
            uint32_t centre, low;  // at (240, 136) and (240, 250): rows 136 and 250 of the picture
        };
        const Case cases[] = {
            {256, 256, kRed, kRed},   {512, 512, kRed, kRed},    {300, 256, kRed, kRed},
            {300, 200, kRed, kBlack}, {480, 272, kRed, kRed},    {200, 300, kRed, kRed},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.w << " x " << c.h);
            // The picture ends where readable memory ends: a read past it would fault.
            const size_t bytes = size_t(c.w) * size_t(c.h) * 2, page = size_t(sysconf(_SC_PAGESIZE));
            const size_t mapped = (bytes + page - 1) / page * page;
            auto* base = static_cast<uint8_t*>(
                mmap(nullptr, mapped + page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
            ASSERT_NE(base, MAP_FAILED);
            ASSERT_EQ(mprotect(base + mapped, page, PROT_NONE), 0);
            auto* pixels = reinterpret_cast<uint16_t*>(base + mapped - bytes);
            for (size_t i = 0; i < size_t(c.w) * size_t(c.h); ++i) pixels[i] = 0x801F;  // opaque red
            const PsxRect rect{0, 0, c.w, c.h};
            EXPECT_EQ(psx_frame_show_image(&rect, pixels), 0);
            psx_frame_present();
            console::display::WaitVblankStart();
            EXPECT_EQ(shown_pixel(240, 136), c.centre);
            EXPECT_EQ(shown_pixel(240, 250), c.low);
            EXPECT_EQ(shown_pixel(130, 136), kBlack);  // left of 138, 0, 342, 272
            EXPECT_EQ(shown_pixel(350, 136), kBlack);
            munmap(base, mapped + page);
        }
        static uint16_t pixels[4] = {0x801F, 0x801F, 0x801F, 0x801F};
        const PsxRect refused[] = {{0, 0, 0, 1}, {0, 0, 1, 0}, {0, 0, 513, 1}, {0, 0, 1, 513}, {0, 0, -4, 2}};
        for (const PsxRect& r : refused) EXPECT_EQ(psx_frame_show_image(&r, pixels), -1) << r.w << " x " << r.h;
        const PsxRect whole{0, 0, 2, 2};
        EXPECT_EQ(psx_frame_show_image(&whole, nullptr), -1);
        EXPECT_EQ(psx_frame_show_image(nullptr, pixels), -1);
    });
}

}  // namespace
