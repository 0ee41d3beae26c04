// The renderer, read back as pixels of the emulated display: tile and sprite
// memory and the overlay of small synthetic scenes, drawn with the module's
// numbered art, against the pixels the art says belong where the rules put
// them (scroll, fixed rows, sprite wrap, mirroring, blank cells, masks,
// brightness).
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "console/graphics/ge_testhooks.h"
#include "games/pellam/data/art.h"
#include "games/pellam/port/port_cells.h"
#include "games/pellam/port/renderer.h"
#include "games/pellam/program/core/machine.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/draw/draw_layout.h"
#include "testing/harness/run_console.h"

namespace {

using namespace pellam;

uint32_t rgb(uint16_t c15) {
    auto ch = [](uint32_t v) { return (v << 3) | (v >> 2); };
    return ch(c15 & 31) | ch((c15 >> 5) & 31) << 8 | ch((c15 >> 10) & 31) << 16;
}
uint32_t shown(int x, int y) { return console::test::edram_pixel_rgba(kEdramFrameImage, x, y) & 0xFFFFFF; }
bool near(uint32_t a, uint32_t b) {
    for (int s = 0; s < 24; s += 8)
        if (std::abs(int((a >> s) & 0xFF) - int((b >> s) & 0xFF)) > 10) return false;
    return true;
}
uint32_t scaled(uint32_t c, int level) {
    uint32_t out = 0;
    for (int s = 0; s < 24; s += 8) out |= (((c >> s) & 0xFF) * level / 128) << s;
    return out;
}

// The picture as the renderer starts it, with nothing in tile or sprite memory.
void start_video() {
    psx_gpu_reset(3);
    port.screen_x = 6;
    port.screen_y = 8;
    session_state = 0;
    mem = Emu8Memory{};
    tile_maps_clear();
    video_init();
    graphics_init();
    tile_pools_init();
    tile_ram_clear();
    sprite_ram_clear();
    frame_swap();
}

void draw(bool masks = true) {
    render_frame();
    if (masks) border_masks_draw();
    frame_present();
    frame_swap();
}

void put_tile(int column, int row, uint8_t code, uint8_t colour) {
    tile_codes()[32 * row + column] = code;
    tile_colours()[32 * row + column] = colour;
}

// The 8 x 8 block at (x, y) shows the tile of this code and colour byte.
::testing::AssertionResult shows_tile(int x, int y, uint8_t code, uint8_t colour, int level = 128) {
    const GameArt& art = game_art();
    int u = 0, v = 0;
    tile_origin((colour & 3) << 8 | code, &u, &v);
    for (int j = 0; j < 8; ++j)
        for (int i = 0; i < 8; ++i) {
            const uint8_t t = page_texel(art.tiles, u + i, v + j);
            const uint32_t want = t == 0 ? 0 : scaled(rgb(art.colour_table[art.tile_lookup[4 * (colour >> 2) + t]]), level);
            if (!near(shown(x + i, y + j), want))
                return ::testing::AssertionFailure() << "pixel (" << x + i << ", " << y + j << ") is " << std::hex
                                                     << shown(x + i, y + j) << ", the tile's is " << want;
        }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult black(int x, int y, int w, int h) {
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            if (x + i >= 0 && y + j >= 0 && shown(x + i, y + j) != 0)
                return ::testing::AssertionFailure() << "pixel (" << x + i << ", " << y + j << ") is " << std::hex
                                                     << shown(x + i, y + j);
    return ::testing::AssertionSuccess();
}

TEST(Renderer, ScrolledRowsMoveAndFixedRowsStay) {
    struct Case {
        uint8_t scroll;
        int column, row;  // tile memory cell
        int x, y;         // where its 8 x 8 block shows
    };
    const Case cases[] = {
        {0, 1, 10, 6, 80},    // screen column 1 at screen_x
        {0, 2, 10, 14, 80},
        {13, 2, 10, 1, 80},   // scroll 13: column 2 at screen_x - 5
        {13, 3, 10, 9, 80},
        {13, 5, 2, 38, 16},   // a fixed row does not scroll
        {0, 1, 5, 6, 40},     // the first scrolled row
        {0, 1, 30, 6, 240},   // the last row shown
    };
    for (const Case& c : cases) {
        harness::run_console([&] {
            start_video();
            mem.scroll_x = c.scroll;
            put_tile(c.column, c.row, 0x2A, 0x05);  // palette 1, bank 1
            draw(false);
            if (c.y + 8 <= 240) EXPECT_TRUE(shows_tile(c.x, c.y, 0x2A, 0x05)) << "scroll " << int(c.scroll);
            else EXPECT_TRUE(black(0, 0, 256, 240)) << "row 31 is not shown";
        });
    }
}

TEST(Renderer, BlankCellsDrawNothingAndMasksCoverTheEdges) {
    harness::run_console([] {
        start_video();
        put_tile(1, 12, 0x33, 0x08);
        // A blank cell after a drawn one keeps its texture but no palette:
        // it must not show the cell before it again.
        put_tile(2, 12, 0x10, 0x00);
        // Code 0x10 with another colour is an ordinary tile.
        put_tile(3, 12, 0x10, 0x01);
        // Column 31 lies under the right mask, column 0 is never shown.
        put_tile(31, 12, 0x33, 0x08);
        put_tile(0, 12, 0x33, 0x08);
        draw();
        EXPECT_TRUE(shows_tile(6, 96, 0x33, 0x08));
        EXPECT_TRUE(black(14, 96, 8, 8));
        EXPECT_TRUE(shows_tile(22, 96, 0x10, 0x01));
        EXPECT_TRUE(black(246, 96, 10, 8)) << "right mask";
        EXPECT_TRUE(black(0, 96, 6, 8)) << "left mask";
    });
}

// The 16 x 16 block at (x, y) shows sprite code k of page 0 through the
// palette, turned as asked.
::testing::AssertionResult shows_sprite(int x, int y, uint8_t k, bool mirror_x, bool mirror_y, int palette = 3) {
    const GameArt& art = game_art();
    int u = 0, v = 0;
    sprite_origin(k, &u, &v);
    for (int j = 0; j < 16; ++j)
        for (int i = 0; i < 16; ++i) {
            const int tu = mirror_x ? u + 15 - i : u + i, tv = mirror_y ? v + 15 - j : v + j;
            const uint8_t t = page_texel(art.sprites[0], tu, tv);
            const uint32_t want = t == 0 ? 0 : rgb(art.colour_table[16 + art.sprite_lookup[8 * palette + t]]);
            if (y + j < 0 || x + i < 0) continue;
            if (!near(shown(x + i, y + j), want))
                return ::testing::AssertionFailure() << "pixel (" << i << ", " << j << ") of the sprite is " << std::hex
                                                     << shown(x + i, y + j) << ", want " << want;
        }
    return ::testing::AssertionSuccess();
}

TEST(Renderer, SpritesWrapAndTurnByTheirAttributes) {
    struct Case {
        const char* what;
        uint8_t y, attributes, x;
        int screen_x, screen_y;
        bool mirror_x, mirror_y;
    };
    // screen_y 24: a sprite at y 0xF0 (Y = -16) lands on the picture's top row.
    const Case cases[] = {
        {"0xC0 plain", 40, 0xC3, 60, 58, 56, false, false},
        {"0x00 mirrored both ways", 40, 0x03, 60, 58, 56, true, true},
        {"0x40 mirrored top to bottom", 40, 0x43, 60, 58, 56, false, true},
        {"0x80 mirrored left to right", 40, 0x83, 60, 58, 56, true, false},
        {"y 0xF0 is -16", 0xF0, 0xC3, 60, 58, 0, false, false},
        {"y 0 is 0", 0, 0xC3, 60, 58, 16, false, false},
        {"x 0xF8 is -8", 40, 0xC3, 0xF8, -10, 56, false, false},
    };
    for (const Case& c : cases) {
        harness::run_console([&] {
            start_video();
            port.screen_y = 24;
            uint8_t* e = mem.sprite_ram + 4 * 5;
            e[0] = c.y, e[1] = c.attributes, e[2] = 9, e[3] = c.x;  // code 9: u 16, v 16
            draw(false);
            EXPECT_TRUE(shows_sprite(c.screen_x, c.screen_y, 9, c.mirror_x, c.mirror_y)) << c.what;
        });
    }
}

TEST(Renderer, LaterSpriteEntriesLieOnTop) {
    harness::run_console([] {
        start_video();
        uint8_t* first = mem.sprite_ram;
        uint8_t* last = mem.sprite_ram + 4 * 23;
        // The same sprite in two palettes, one over the other.
        first[0] = 40, first[1] = 0xC4, first[2] = 9, first[3] = 60;
        last[0] = 40, last[1] = 0xC3, last[2] = 9, last[3] = 60;
        draw();
        EXPECT_TRUE(shows_sprite(58, 40, 9, false, false, 3));
    });
}

TEST(Renderer, BrightnessDarkensTilesAndSpritesTheOverlayFollowsItsOwn) {
    struct Case {
        uint8_t sprites_and_tiles, own;
    };
    const Case cases[] = {{128, 128}, {0, 128}, {64, 0}};
    for (const Case& c : cases) {
        harness::run_console([&] {
            start_video();
            session_state = 1;  // the overlay is drawn
            put_tile(4, 12, 0x33, 0x08);
            uint8_t* e = mem.sprite_ram;
            e[0] = 40, e[1] = 0xC3, e[2] = 9, e[3] = 60;
            overlay_put(20, 20, 0x2A, 0);  // tile glyph 0x2A in port palette 10
            brightness_set(c.sprites_and_tiles);
            renderer.brightness = c.own;
            draw();
            EXPECT_TRUE(shows_tile(30, 96, 0x33, 0x08, c.sprites_and_tiles));
            // The overlay cell at (8 x 20 + 6 - 8, 8 x 20 + 8 - 8).
            const GameArt& art = game_art();
            int u = 0, v = 0;
            tile_origin(0x2A, &u, &v);
            int lit = 0;
            for (int j = 0; j < 8; ++j)
                for (int i = 0; i < 8; ++i) {
                    const uint8_t t = page_texel(art.tiles, u + i, v + j);
                    const uint32_t want = t == 0 ? 0 : scaled(rgb(art.port_palettes[10][t]), c.own);
                    EXPECT_TRUE(near(shown(158 + i, 160 + j), want)) << i << "," << j;
                    lit += shown(158 + i, 160 + j) != 0;
                }
            EXPECT_EQ(lit > 0, c.own > 0);
            int sprite_lit = 0;
            for (int j = 0; j < 16; ++j)
                for (int i = 0; i < 16; ++i) sprite_lit += shown(58 + i, 40 + j) != 0;
            EXPECT_EQ(sprite_lit > 0, c.sprites_and_tiles > 0) << "sprites follow brightness_set";
        });
    }
}

}  // namespace
