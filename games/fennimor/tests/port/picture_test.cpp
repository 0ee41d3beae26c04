// The picture read back as pixels of the emulated frame: tile and sprite
// memory of the translated program drawn through the port's records, quads,
// sorts and palettes, against the texels of our sheets and the colours of our
// table where the rules put them (mirroring, banks, palettes, the sprite wrap
// at the left edge, the border boxes and the crop, the half-screen refresh).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "console/graphics/ge_testhooks.h"
#include "games/fennimor/data/graphics_sheets.h"
#include "games/fennimor/port/display_records.h"
#include "games/fennimor/port/frame_loop.h"
#include "games/fennimor/port/picture.h"
#include "games/fennimor/tests/flow_fixture.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/draw/draw_layout.h"
#include "shell/platform/draw/env.h"

namespace {

using namespace fennimor;
using namespace fennimor_test;

// The frame's pixel at (x, y) as a 15-bit colour (0 where nothing was drawn).
uint16_t shown(int x, int y) { return console::test::edram_pixel16(kEdramFrameImage, x, y) & 0x7FFF; }

// Where a point of the centred picture coordinates lies in the frame.
int frame_x(int gs_x) { return gs_x + 128; }
int frame_y(int gs_y) { return gs_y + 120; }

// One frame of the picture with this frame count (its parity picks the half
// of the tile layer refreshed).
void draw_frame(int count) {
    frame_counter = count;
    tile_layer_update();
    sprite_layer_update();
    build_display();
}

// The picture as the start-up leaves it, with blank tiles (the space) in the
// video memory and no sprites, after two frames (the start-up's picture is
// dark until both halves of the tile layer have been converted).
void start_picture() {
    z80_clear();
    std::fill(&Z80Memory.bytes[0xD000], &Z80Memory.bytes[0xD400], ' ');
    display_width = 0;  // a console run of its own: the display is set up anew
    display_mode_256();
    tile_layer_clear();
    draw_frame(1);
    draw_frame(2);
}

void put_tile(int column, int row, uint8_t code, uint8_t colour) {
    Z80Memory[static_cast<uint16_t>(0xD000 + 32 * row + column)] = code;
    Z80Memory[static_cast<uint16_t>(0xD400 + 32 * row + column)] = colour;
}

// The frame position of video row `row`, column `column`.
int tile_x(int column) { return frame_x(origin_x + 8 * column); }
int tile_y(int row) { return frame_y(origin_y + 16 + 8 * (row - kFirstShownRow)); }

uint16_t colour_of(int palette, int texel) { return texel == 0 ? 0 : colour_table()[16 * palette + texel] & 0x7FFF; }

// The 8 x 8 block at the tile's place shows tile `tile` (0-511) in `palette`,
// mirrored as asked.
::testing::AssertionResult shows_tile(int column, int row, int tile, int palette, bool mirror_x, bool mirror_y) {
    const int u = (tile & 15) * 8, v = (tile >> 4) * 8;
    for (int j = 0; j < 8; ++j)
        for (int i = 0; i < 8; ++i) {
            const int t = sheet_texel(kSheetTiles, u + (mirror_x ? 7 - i : i), v + (mirror_y ? 7 - j : j));
            const uint16_t want = colour_of(palette, t);
            const uint16_t got = shown(tile_x(column) + i, tile_y(row) + j);
            if (got != want)
                return ::testing::AssertionFailure() << "pixel (" << i << ", " << j << ") of the tile is " << std::hex
                                                     << got << ", want " << want;
        }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult blank(int x, int y, int w, int h) {
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            if (x + i >= 0 && x + i < 256 && y + j >= 0 && y + j < 240 && shown(x + i, y + j) != 0)
                return ::testing::AssertionFailure() << "pixel (" << x + i << ", " << y + j << ") is " << std::hex
                                                     << shown(x + i, y + j);
    return ::testing::AssertionSuccess();
}

TEST(FennimorPicture, TilesShowByBankPaletteAndMirroring) {
    struct Case {
        const char* name;
        uint8_t code, colour;
        int tile, palette;
        bool mirror_x, mirror_y;
    };
    const Case cases[] = {
        {"plain", 0x8E, 0x00, 0x8E, 16, false, false},
        {"palette 19, second bank, mirrored both ways", 0x8E, 0xE3, 0x18E, 19, true, true},
        {"mirrored across", 0x8E, 0x25, 0x8E, 21, true, false},
        {"mirrored upside down", 0x8E, 0x5F, 0x8E, 47, false, true},
        // The mirrored form of the sheet's last tile column ends at texel 256.
        {"last column mirrored across", 0x8F, 0xA3, 0x18F, 19, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        in_console([&] {
            start_picture();
            put_tile(5, 10, c.code, c.colour);
            draw_frame(3);  // rows 2-15
            EXPECT_TRUE(shows_tile(5, 10, c.tile, c.palette, c.mirror_x, c.mirror_y));
            EXPECT_TRUE(blank(tile_x(6), tile_y(10), 8, 8));  // the cell beside it stays blank
        });
    }
}

TEST(FennimorPicture, AChangedTileShowsOnItsHalfsFrame) {
    in_console([] {
        start_picture();
        // Row 20 is refreshed on even frame counts, row 4 on odd ones.
        put_tile(7, 20, 0x8E, 0x01);
        put_tile(7, 4, 0x8E, 0x01);
        draw_frame(3);
        EXPECT_TRUE(blank(tile_x(7), tile_y(20), 8, 8));
        EXPECT_TRUE(shows_tile(7, 4, 0x8E, 17, false, false));
        draw_frame(4);
        EXPECT_TRUE(shows_tile(7, 20, 0x8E, 17, false, false));
        // A change of colour alone is a change too.
        put_tile(7, 20, 0x8E, 0x02);
        draw_frame(5);
        EXPECT_TRUE(shows_tile(7, 20, 0x8E, 17, false, false));
        draw_frame(6);
        EXPECT_TRUE(shows_tile(7, 20, 0x8E, 18, false, false));
    });
}

// The 16 x 16 block of the sprite sheet at (u, v) at frame (x, y) in
// `palette`; columns left of the frame are skipped.
::testing::AssertionResult shows_sprite(int x, int y, int u, int v, int palette, bool mirror_x, bool mirror_y) {
    for (int j = 0; j < 16; ++j)
        for (int i = 0; i < 16; ++i) {
            if (x + i < 0 || y + j < 0) continue;
            const int t = sheet_texel(kSheetSprites, u + (mirror_x ? 15 - i : i), v + (mirror_y ? 15 - j : j));
            const uint16_t want = colour_of(palette, t);
            if (shown(x + i, y + j) != want)
                return ::testing::AssertionFailure() << "pixel (" << i << ", " << j << ") of the sprite is " << std::hex
                                                     << shown(x + i, y + j) << ", want " << want;
        }
    return ::testing::AssertionSuccess();
}

TEST(FennimorPicture, SpritesShowWhereTheirTableEntriesSay) {
    struct Case {
        const char* name;
        uint8_t code, attributes, y, x;
        int u, v;  // the sprite's place on the sheet
        int palette;
        bool mirror_x, mirror_y;
        int at_x;  // frame x of the sprite's left edge, from the picture's left edge
    };
    // Numbers 0x70-0x7F lie at u = (n & 3) x 16 + 144, v = ((n >> 2) & 3) x 16 + 16;
    // every other number at u = (n & 7) x 16 + 16, v = ((n >> 3) & 15) x 16 + 16.
    const Case cases[] = {
        {"plain", 0x85, 0x02, 100, 60, 96, 16, 2, false, false, 60},
        {"mirrored both ways", 0x85, 0x3F, 100, 60, 96, 16, 15, true, true, 60},
        {"number 0x47, the last column", 0xC7, 0x03, 100, 60, 128, 144, 3, false, false, 60},
        {"number 0x6F, the last row of the main block", 0xEF, 0x04, 100, 60, 128, 224, 4, false, false, 60},
        {"number 0x76, of the last rows", 0xF6, 0x01, 100, 60, 176, 32, 1, false, false, 60},
        {"number 0x7F, the last of all", 0xFF, 0x05, 100, 60, 192, 64, 5, false, false, 60},
        // X 249-255 stand for -7 to -1.
        {"X 250 overlaps the left edge", 0x85, 0x02, 100, 250, 96, 16, 2, false, false, -6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        in_console([&] {
            start_picture();
            sprite_byte(4, 0) = c.code;
            sprite_byte(4, 1) = c.attributes;
            sprite_byte(4, 2) = c.y;
            sprite_byte(4, 3) = c.x;
            draw_frame(1);
            EXPECT_EQ(sprite_records[4].gs.u, c.u);
            EXPECT_EQ(sprite_records[4].gs.v, c.v);
            EXPECT_TRUE(shows_sprite(frame_x(origin_x + c.at_x), frame_y(origin_y + c.y), c.u, c.v, c.palette,
                                     c.mirror_x, c.mirror_y));
        });
    }
    // An entry not in use, or at Y 0, shows nothing.
    for (const std::pair<uint8_t, uint8_t>& code_y : {std::pair<uint8_t, uint8_t>{0x05, 100}, {0x85, 0}}) {
        in_console([&] {
            start_picture();
            sprite_byte(4, 0) = code_y.first;
            sprite_byte(4, 2) = code_y.second;
            sprite_byte(4, 3) = 60;
            draw_frame(1);
            EXPECT_TRUE(blank(0, 0, 256, 240));
        });
    }
}

TEST(FennimorPicture, TheBordersHideWhatTheCropLeavesOut) {
    in_console([] {
        start_picture();
        // Every shown tile a block, sprites over the top rows, the right
        // column and the bottom rows of the frame.
        for (int row = kFirstShownRow; row < kFirstShownRow + kShownRows; ++row)
            for (int column = 0; column < 32; ++column) put_tile(column, row, 0x8E, 0x01);
        for (int s = 0; s < 8; ++s) {
            sprite_byte(s, 0) = 0x85;
            sprite_byte(s, 1) = 0x02;
            sprite_byte(s, 2) = s < 4 ? 1 : static_cast<uint8_t>(s < 7 ? 50 + 16 * s : 235);
            sprite_byte(s, 3) = s < 4 ? static_cast<uint8_t>(20 + 32 * s) : s < 7 ? 248 : 100;
        }
        draw_frame(3);
        draw_frame(4);
        int left = -1, top = -1, right = -1, bottom = -1;
        psx_screen_crop(0, &left, &top, &right, &bottom);
        // Nothing shows outside the window the crop leaves ...
        EXPECT_TRUE(blank(0, 0, 256, top));
        EXPECT_TRUE(blank(0, 240 - bottom + 1, 256, bottom - 1));
        EXPECT_TRUE(blank(256 - right + 1, 0, right - 1, 240));
        // ... and inside it the picture fills every row and column.
        for (int y = top; y < 240 - bottom; ++y) EXPECT_NE(shown(left + 1, y) | shown(left + 2, y), 0) << y;
        for (int x = left; x < 256 - right; ++x) EXPECT_NE(shown(x, top) | shown(x, top + 1), 0) << x;
    });
}

}  // namespace
