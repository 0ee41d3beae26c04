// The ordering-table draw and frame presentation: a game's frame with every
// kind of primitive shown at known places in the plain and the rotated
// display, batching and the page rules of textured pieces, the colour rules,
// the present's skips, the vertical-blank function, and more pieces than the
// vertex buffer holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "console/graphics/display.h"
#include "console/graphics/ge_testhooks.h"
#include "console/kernel/memory.h"
#include "console/host/headless/screenshot.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/draw/draw_layout.h"
#include "shell/platform/draw/env.h"
#include "shell/platform/psx/ot.h"
#include "shell/platform/psx/prim.h"
#include "shell/platform/psx/vram.h"
#include "shell/platform/settings_store.h"
#include "shell/shell_reset.h"
#include "testing/harness/run_console.h"

namespace {

constexpr uint16_t kClut4 = 1920;   // psx_clut_id(0, 480)
constexpr uint16_t kClut8 = 1960;   // psx_clut_id(0, 490)
constexpr uint16_t kPage4 = 0x00;   // page 0, 4-bit
constexpr uint16_t kPage8 = 0x81;   // page 1, 8-bit

// What an opaque colour reads back as from a 5551 buffer.
uint32_t as5551(uint32_t c) {
    auto ch = [](uint32_t v) { v >>= 3; return (v << 3) | (v >> 2); };
    return ch(c & 0xFF) | ch((c >> 8) & 0xFF) << 8 | ch((c >> 16) & 0xFF) << 16 | 0xFF000000u;
}
bool near(uint32_t a, uint32_t b, int tol = 10) {
    for (int s = 0; s < 24; s += 8)
        if (std::abs(int((a >> s) & 0xFF) - int((b >> s) & 0xFF)) > tol) return false;
    return true;
}
// A presented frame is shown from the next vertical blank on.
void next_vblank() { console::display::WaitVblankStart(); }
uint32_t shown_pixel(int x, int y) {
    return console::test::edram_pixel_rgba(console::display::shown().address - console::kEdramBase, x, y);
}
uint32_t frame_pixel(int x, int y) { return console::test::edram_pixel_rgba(kEdramFrameImage, x, y); }

// Textures: page 0 (4-bit) holds a 16 x 16 block whose left half is colour 0
// (transparent) and right half colour 1 (green); page 1 (8-bit) holds
// u 0-15 colour 5 (white) and u 16-31 colour 6 (yellow), 32 lines.
void upload_textures() {
    psx_vram_clear();
    std::vector<uint16_t> p4(4 * 16);
    for (int y = 0; y < 16; ++y) p4[y * 4 + 2] = p4[y * 4 + 3] = 0x1111;
    const PsxRect r4{320, 0, 4, 16};
    psx_vram_load_image(&r4, p4.data());
    std::vector<uint16_t> p8(16 * 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 16; ++x) p8[y * 16 + x] = x < 8 ? 0x0505 : 0x0606;
    const PsxRect r8{384, 0, 16, 32};
    psx_vram_load_image(&r8, p8.data());
    uint16_t c16[16] = {0, 0x03E0};
    EXPECT_EQ(psx_load_clut16(c16, 0, 480), kClut4);
    uint16_t c256[256] = {};
    c256[5] = 0x7FFF;
    c256[6] = 0x03FF;
    EXPECT_EQ(psx_load_clut256(c256, 0, 490), kClut8);
}

// Display 320 x 240 and the whole of it as the drawing area.
void start_display(int32_t mode, int32_t size, int32_t wallpaper = 0) {
    game_interface_attach();
    settings_set_display_mode(mode);
    settings_set_screen_size(size);
    settings_set_wallpaper_set(wallpaper);
    psx_draw_reset();
    psx_gpu_reset(0);
    PsxDispEnv disp{};
    psx_disp_env_default(&disp, 0, 0, 320, 240);
    psx_disp_env_put(&disp);
    PsxDrawEnv draw{};
    psx_draw_env_default(&draw, 0, 0, 320, 240);
    psx_draw_env_put(&draw);
}

// The game's frame: records in its own static memory.
struct Frame {
    uint32_t ot[4];
    PsxTile tile_red, tile_low, tile_green;
    PsxPolyF4 quad_blue;
    PsxTPagePrim page4, page8;
    PsxSprite sprite4, sprite8_semi, sprite8;
    PsxPolyFT4 textured;
    PsxDrawAreaPrim area;
};
Frame g_frame;

void tile(PsxTile* t, int16_t x, int16_t y, int16_t w, int16_t h, uint8_t r, uint8_t g, uint8_t b) {
    psx_prim_init_tile(t);
    t->x = x, t->y = y, t->w = w, t->h = h, t->r = r, t->g = g, t->b = b;
}
void sprite(PsxSprite* s, int16_t x, int16_t y, uint8_t u, uint16_t clut) {
    psx_prim_init_sprite(s);
    s->x = x, s->y = y, s->u = u, s->v = 0, s->w = 16, s->h = 16, s->clut = clut;
    s->r = s->g = s->b = 128;
}

void build_frame() {
    Frame& f = g_frame;
    psx_ot_clear(f.ot, 4);
    // Entry 0: flat pieces.
    tile(&f.tile_red, 20, 20, 48, 32, 100, 0, 0);        // drawn (200, 0, 0)
    tile(&f.tile_low, 20, 210, 40, 20, 100, 100, 100);   // its lower part falls outside the final area
    psx_prim_init_poly_f4(&f.quad_blue);
    f.quad_blue.r = 0, f.quad_blue.g = 0, f.quad_blue.b = 200;
    f.quad_blue.x0 = 100, f.quad_blue.y0 = 20, f.quad_blue.x1 = 148, f.quad_blue.y1 = 20;
    f.quad_blue.x2 = 100, f.quad_blue.y2 = 52, f.quad_blue.x3 = 148, f.quad_blue.y3 = 52;
    psx_ot_add_prim(&f.ot[0], &f.tile_red);
    psx_ot_add_prim(&f.ot[0], &f.tile_low);
    psx_ot_add_prim(&f.ot[0], &f.quad_blue);
    // Entry 1: the 4-bit sprite over the red tile (the newest is walked first).
    sprite(&f.sprite4, 20, 20, 0, kClut4);
    psx_prim_init_tpage(&f.page4, 0, 0, kPage4);
    psx_ot_add_prim(&f.ot[1], &f.sprite4);
    psx_ot_add_prim(&f.ot[1], &f.page4);
    // Entry 2: 8-bit sprites (one semi-transparent over the blue quad) and a textured quad.
    sprite(&f.sprite8_semi, 100, 20, 0, kClut8);
    psx_prim_set_semi_trans(&f.sprite8_semi, 1);
    sprite(&f.sprite8, 160, 20, 16, kClut8);
    psx_prim_init_poly_ft4(&f.textured);
    PsxPolyFT4& q = f.textured;
    q.r = q.g = q.b = 128;
    q.x0 = 200, q.y0 = 20, q.x1 = 232, q.y1 = 20, q.x2 = 200, q.y2 = 52, q.x3 = 232, q.y3 = 52;
    q.u0 = 0, q.v0 = 0, q.u1 = 32, q.v1 = 0, q.u2 = 0, q.v2 = 32, q.u3 = 32, q.v3 = 32;
    q.clut = kClut8;
    q.tpage = kPage8;
    psx_prim_init_tpage(&f.page8, 0, 0, kPage8);
    psx_ot_add_prim(&f.ot[2], &f.textured);
    psx_ot_add_prim(&f.ot[2], &f.sprite8);
    psx_ot_add_prim(&f.ot[2], &f.sprite8_semi);
    psx_ot_add_prim(&f.ot[2], &f.page8);
    // Entry 3: the drawing area shrinks to 300 x 220, then a tile crosses its right edge.
    tile(&f.tile_green, 280, 100, 40, 16, 0, 100, 0);
    const PsxRect area{0, 0, 300, 220};
    psx_prim_init_draw_area(&f.area, &area);
    psx_ot_add_prim(&f.ot[3], &f.tile_green);
    psx_ot_add_prim(&f.ot[3], &f.area);
}

struct Place {
    const char* what;
    int px, py;      // picture position
    uint32_t colour;
    bool blended;    // compare with a tolerance
};
const Place kPlaces[] = {
    {"tile", 60, 45, as5551(0xFF0000C8), false},
    {"4-bit colour 0 shows the tile", 24, 28, as5551(0xFF0000C8), false},
    {"4-bit colour 1", 32, 28, 0xFF00FF00, false},
    {"flat quad", 140, 45, as5551(0xFFC80000), false},
    {"semi-transparent white over blue", 108, 28, 0xFFE78080, true},
    {"8-bit sprite from u 16", 168, 28, 0xFF00FFFF, false},
    {"textured quad left", 208, 36, 0xFFFFFFFF, false},
    {"textured quad right", 224, 36, 0xFF00FFFF, false},
    {"tile inside the area", 290, 108, as5551(0xFF00C800), false},
    {"band right of the area", 310, 108, 0xFF000000, false},
    {"tile above the area's bottom", 30, 215, as5551(0xFFC8C8C8), false},
    {"band below the area", 30, 225, 0xFF000000, false},
};

struct Layout {
    int32_t mode;
    uint64_t hash;  // of the shown frame: the checked-in reference
    // Screen position of a picture point (display 320 x 240, size 1).
    int (*sx)(int px, int py);
    int (*sy)(int px, int py);
};
const Layout kLayouts[] = {
    // Plain: rectangle 87, 20 to 393, 252 over picture 5, 8 to 311, 240.
    {3, 0xb99213b6a81eeae5ull, [](int px, int) { return px + 82; }, [](int, int py) { return py + 12; }},
    // Rotated: rectangle 124, -17 to 356, 289; the picture's left edge along the top.
    {2, 0xc295c124b0b4a775ull, [](int, int py) { return 124 + (240 - py) - 1; }, [](int px, int) { return px - 22; }},
};

TEST(PsxDraw, AGameFrameShowsEveryPrimitiveInPlainAndRotatedDisplays) {
    for (const Layout& lay : kLayouts) {
        SCOPED_TRACE(lay.mode);
        const console::RunResult r = harness::run_console([&] {
            start_display(lay.mode, 1);
            upload_textures();
            build_frame();
            psx_ot_draw(g_frame.ot);
            next_vblank();
            for (const Place& p : kPlaces) {
                const int x = lay.sx(p.px, p.py), y = lay.sy(p.px, p.py);
                if (y >= 272) continue;  // the rotated picture overhangs the screen's bottom
                const uint32_t got = shown_pixel(x, y);
                if (p.blended) {
                    EXPECT_TRUE(near(got, p.colour)) << p.what << std::hex << " got " << got;
                } else {
                    EXPECT_EQ(got, p.colour) << p.what;
                }
            }
            // Outside the picture's rectangle the screen stays black.
            EXPECT_EQ(shown_pixel(lay.mode == 2 ? 100 : 40, 136) & 0xFFFFFF, 0u);
            // And the whole frame is the checked-in reference.
            EXPECT_EQ(console::rgba_hash(console::capture_shown()), lay.hash) << std::hex;
        });
        EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
    }
}

// Sprites of one page and CLUT share one strip command; another CLUT flushes first.
TEST(PsxDraw, TexturedPiecesBatchByPageAndClut) {
    harness::run_console([] {
        start_display(3, 1);
        upload_textures();
        psx_draw_begin();
        PsxTPagePrim page;
        psx_prim_init_tpage(&page, 0, 0, kPage8);
        psx_prim_apply_tpage(&page, 0, 0);
        PsxSprite a, b, c;
        sprite(&a, 0, 0, 0, kClut8);
        sprite(&b, 20, 0, 0, kClut8);
        sprite(&c, 40, 0, 0, kClut4);
        console::test::ge_log(true);
        int32_t i = psx_draw_sprite(&a, 0, 0);
        i = psx_draw_sprite(&b, i, 0);
        i = psx_draw_sprite(&c, i, 0);
        i = psx_batch_flush(i);
        std::vector<std::string> draws;
        for (const std::string& l : console::test::ge_log_lines())
            if (l.rfind("draw 4 ", 0) == 0) draws.push_back(l);
        ASSERT_EQ(draws.size(), 2u);
        EXPECT_EQ(draws[0], "draw 4 0x80011e 4x2");
        EXPECT_EQ(draws[1], "draw 4 0x80011e 4x1");
        console::test::ge_log(false);
        // A CLUT id beyond the store draws nothing and takes no place.
        PsxSprite bad;
        sprite(&bad, 0, 0, 0, 2176);
        EXPECT_EQ(psx_draw_sprite(&bad, 5, 0), 5);
    });
}

TEST(PsxDraw, SpriteEdgesAndPages) {
    harness::run_console([] {
        start_display(3, 1);
        psx_draw_begin();
        const console::gu::VertexTexColor16* buf = reinterpret_cast<const console::gu::VertexTexColor16*>(
            console::edram() + (psx_gpu_list_index() == 0 ? kEdramBatch0 : kEdramBatch1));
        struct Case {
            uint16_t tpage;
            uint8_t u;
            int16_t w;
            int right_u, drawn_w, page;
        } cases[] = {
            {kPage4, 250, 16, 255, 5, 0},  // cut at the page's last texel
            {kPage8, 130, 16, 18, 16, 2},  // from the next page at u 2
            {kPage8, 100, 16, 116, 16, 1},
        };
        int32_t i = 0;
        for (const Case& c : cases) {
            PsxDrawEnv& env = psx_current_draw_env();
            env.tpage = c.tpage;
            PsxSprite s;
            sprite(&s, 10, 10, c.u, kClut8);
            s.w = c.w;
            i = psx_draw_sprite(&s, i, 0);
            const console::gu::VertexTexColor16* v = buf + (i - 1) * 4;
            EXPECT_EQ(v[1].u, c.right_u) << int(c.u);
            EXPECT_EQ(v[1].x - v[0].x, c.drawn_w) << int(c.u);
            EXPECT_EQ(psx_draw_state().page, c.page) << int(c.u);
        }
    });
}

TEST(PsxDraw, FlatColoursAndTheDarkeningBlend) {
    harness::run_console([] {
        start_display(3, 1);
        psx_draw_begin();
        PsxTile t;
        tile(&t, 0, 0, 16, 16, 64, 64, 64);
        psx_draw_tile(&t, 0, 0);
        PsxPolyF4 q;
        psx_prim_init_poly_f4(&q);
        q.r = q.g = q.b = 64;
        q.x0 = 20, q.y0 = 0, q.x1 = 36, q.y1 = 0, q.x2 = 20, q.y2 = 16, q.x3 = 36, q.y3 = 16;
        psx_draw_poly_f4(&q, 0, 0);
        EXPECT_EQ(frame_pixel(8, 8), as5551(0xFF808080));
        EXPECT_EQ(frame_pixel(28, 8), as5551(0xFF404040));
        // With blend bits 2 in the current page word a white semi-transparent
        // tile turns what lies beneath it black.
        psx_current_draw_env().tpage = 2 << 5;
        PsxTile w;
        tile(&w, 0, 0, 36, 16, 127, 127, 127);
        psx_prim_set_semi_trans(&w, 1);
        psx_draw_tile(&w, 0, kPsxFlagSemiTrans);
        EXPECT_EQ(frame_pixel(8, 8) & 0xFFFFFF, 0u);
        EXPECT_EQ(frame_pixel(28, 8) & 0xFFFFFF, 0u);
    });
}

TEST(PsxDraw, NonPrimitiveCodes) {
    const struct { uint8_t code; const char* first_draw; } cases[] = {
        {0x83, "draw 4 0x80011e 4x2"},  // passed over: both sprites in one strip command
        {0x2E, "draw 4 0x80011e 4x1"},  // flushes like an unknown code and draws nothing itself
    };
    for (const auto& c : cases) {
        harness::run_console([&] {
            start_display(3, 1);
            upload_textures();
            static uint32_t ot[1];
            static PsxTPagePrim page;
            static PsxSprite a, b;
            static PsxPolyFT4 odd;
            psx_ot_clear(ot, 1);
            psx_prim_init_tpage(&page, 0, 0, kPage8);
            sprite(&a, 0, 0, 0, kClut8);
            sprite(&b, 20, 0, 0, kClut8);
            std::memset(&odd, 0, sizeof odd);
            odd.code = c.code;
            psx_ot_add_prim(&ot[0], &b);
            psx_ot_add_prim(&ot[0], &odd);
            psx_ot_add_prim(&ot[0], &a);
            psx_ot_add_prim(&ot[0], &page);
            console::test::ge_log(true);
            psx_ot_draw(ot);
            std::vector<std::string> draws;
            for (const std::string& l : console::test::ge_log_lines())
                if (l.rfind("draw 4 0x80011e", 0) == 0) draws.push_back(l);
            ASSERT_FALSE(draws.empty());
            EXPECT_EQ(draws[0], c.first_draw) << int(c.code);
        });
    }
}

// The last entry of a table is no primitive, whatever follows the table:
// here words that read as a sprite of the same page and CLUT.
TEST(PsxDraw, ATablesLastEntryIsNoPrimitiveWhateverFollowsIt) {
    harness::run_console([] {
        start_display(3, 1);
        upload_textures();
        static struct {
            uint32_t ot[2];
            uint32_t after[4];  // code 0x64, colour 128; (0, 0); u v 0 and the CLUT; 16 x 16
            PsxTPagePrim page;
            PsxSprite a;
        } f;
        f.after[0] = 0x64808080u, f.after[1] = 0, f.after[2] = uint32_t{kClut8} << 16, f.after[3] = 0x00100010u;
        psx_ot_clear(f.ot, 2);
        psx_prim_init_tpage(&f.page, 0, 0, kPage8);
        sprite(&f.a, 0, 0, 0, kClut8);
        psx_ot_add_prim(&f.ot[0], &f.a);
        psx_ot_add_prim(&f.ot[0], &f.page);
        console::test::ge_log(true);
        psx_ot_draw(f.ot);
        std::vector<std::string> draws;
        for (const std::string& l : console::test::ge_log_lines())
            if (l.rfind("draw 4 0x80011e", 0) == 0) draws.push_back(l);
        ASSERT_FALSE(draws.empty());
        EXPECT_EQ(draws[0], "draw 4 0x80011e 4x1");
        console::test::ge_log(false);
    });
}

TEST(PsxDraw, SkippedFramesShowNothingNew) {
    harness::run_console([] {
        start_display(3, 1);
        static uint32_t ot[1];
        psx_ot_clear(ot, 1);
        psx_ot_draw(ot);
        next_vblank();
        const uint32_t first = console::display::shown().address;
        psx_frame_skip_set(2);
        for (int i = 0; i < 2; ++i) {
            psx_ot_draw(ot);
            next_vblank();
            EXPECT_EQ(console::display::shown().address, first) << i;
        }
        psx_ot_draw(ot);
        next_vblank();
        EXPECT_NE(console::display::shown().address, first);
        psx_frame_swap_enable(0);
        const uint32_t held = console::display::shown().address;
        psx_ot_draw(ot);
        psx_ot_draw(ot);
        next_vblank();
        EXPECT_EQ(console::display::shown().address, held);
    });
}

// A scene's frames and the network waits present the game's last picture
// again; a scene frame swaps even while the game holds swapping off or skips,
// and leaves both settings as they were.
TEST(PsxDraw, TheShellsOwnFramesKeepTheGamesPicture) {
    harness::run_console([] {
        start_display(3, 1);
        upload_textures();
        build_frame();
        psx_ot_draw(g_frame.ot);
        next_vblank();
        const uint32_t red = as5551(0xFF0000C8);
        ASSERT_EQ(shown_pixel(60 + 82, 45 + 12), red);
        psx_wait_frame();
        next_vblank();
        EXPECT_EQ(shown_pixel(60 + 82, 45 + 12), red);
        psx_frame_swap_enable(0);
        psx_frame_skip_set(3);
        const uint32_t before = console::display::shown().address;
        psx_scene_frame_present();
        next_vblank();
        const uint32_t after = console::display::shown().address;
        EXPECT_NE(after, before);
        // The scene's next frame is composed over the same picture.
        psx_scene_frame_present();
        next_vblank();
        EXPECT_EQ(shown_pixel(60 + 82, 45 + 12), red);
        psx_ot_draw(g_frame.ot);
        next_vblank();
        EXPECT_EQ(console::display::shown().address, before);  // settings restored: no swap
    });
}

int g_vblank_calls = 0;
void count_vblank(int32_t arg) {
    if (arg == 0) ++g_vblank_calls;
}

TEST(PsxDraw, TheGamesVerticalBlankFunctionRunsOncePerVerticalBlank) {
    g_vblank_calls = 0;
    harness::run_console([] {
        start_display(3, 1);
        static uint32_t ot[1];
        psx_ot_clear(ot, 1);
        EXPECT_EQ(psx_vsync_set_callback(count_vblank), count_vblank);
        const uint32_t v0 = console::display::GetVcount();
        for (int i = 0; i < 10; ++i) psx_ot_draw(ot);
        const uint32_t v1 = console::display::GetVcount();
        EXPECT_GE(v1 - v0, 10u);
        EXPECT_EQ(static_cast<uint32_t>(g_vblank_calls), v1 - v0);
        psx_vsync_set_callback(nullptr);
        const int before = g_vblank_calls;
        psx_ot_draw(ot);
        EXPECT_EQ(g_vblank_calls, before);
        // A second reset changes nothing.
        EXPECT_EQ(psx_gpu_init(), -1);
    });
}

// More textured pieces than the vertex buffer holds: all are drawn, and
// nothing is written past the buffer.
TEST(PsxDraw, MorePiecesThanTheVertexBufferHolds) {
    harness::run_console([] {
        start_display(3, 1);
        upload_textures();
        static uint32_t ot[1];
        static PsxTPagePrim page;
        static PsxSprite8 s[1100];
        psx_ot_clear(ot, 1);
        psx_prim_init_tpage(&page, 0, 0, kPage4);
        for (int i = 0; i < 1100; ++i) {
            psx_prim_init_sprite8(&s[i]);  // an 8 x 8 record in the 16-byte layout
            s[i].x = static_cast<int16_t>((i % 40) * 8);
            s[i].y = static_cast<int16_t>((i / 40) * 8);
            s[i].u = 8, s[i].v = 0, s[i].clut = kClut4;
            s[i].r = s[i].g = s[i].b = 128;
        }
        for (int i = 1099; i >= 0; --i) psx_ot_add_prim(&ot[0], &s[i]);
        psx_ot_add_prim(&ot[0], &page);
        // The walk uses the buffer of the next list index.
        const uint32_t buffer = (psx_gpu_list_index() ^ 1) == 0 ? kEdramBatch0 : kEdramBatch1;
        uint8_t* past = console::edram() + buffer + kEdramBatchSize;
        std::memset(past, 0xA5, 64);
        psx_ot_draw(ot);
        for (int i = 0; i < 64; ++i) ASSERT_EQ(past[i], 0xA5);
        EXPECT_EQ(frame_pixel(4, 4), 0xFF00FF00);                        // piece 0
        EXPECT_EQ(frame_pixel((1023 % 40) * 8 + 4, (1023 / 40) * 8 + 4), 0xFF00FF00);
        EXPECT_EQ(frame_pixel((1099 % 40) * 8 + 4, (1099 / 40) * 8 + 4), 0xFF00FF00);
    });
}

}  // namespace
