// The colour table into CLUT rows: the source by $7E:0332, the fixed-colour
// maths per half (BG palettes, sprite palettes 12-15), colour 0 left
// transparent and a colour that converts to 0 kept opaque, BG3's 4-colour
// palettes, the mode-7 table; and the brightness on the primitives.
#include <gtest/gtest.h>

#include "games/morevant/tests/video/video_fixture.h"

#include "games/mira2/platform/vram.h"
#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/video/convert/brightness.h"
#include "games/morevant/port/video/convert/palettes.h"
#include "games/morevant/port/video/frame/scene_setup.h"
#include "games/morevant/port/video/render/bg_layers.h"
#include "games/morevant/port/video/render/prim_pools.h"
#include "games/morevant/port/video/video_state.h"
#include "shell/platform/psx/vram.h"

namespace {

using namespace morevant;

uint16_t clut(int column, int row, int entry) { return mira2::clut_row(clut_of(column, row))[entry]; }
uint16_t rgb(int r, int g, int b) { return static_cast<uint16_t>(r | g << 5 | b << 10); }

class PalettesTest : public morevant_test::VideoCellsTest {
protected:
    static void source_colour(uint32_t base, int index, uint16_t c) { wr16(wram7e(base + 2u * index), c); }
};

TEST_F(PalettesTest, TheMathsAddsUpTo31AndSubtractsTo0Below8) {
    struct Case {
        uint16_t in;
        bool subtract;
        uint16_t out;
    };
    const Case cases[] = {
        {rgb(10, 20, 30), false, rgb(14, 24, 31)},
        {rgb(10, 20, 30), true, rgb(0, 16, 26)},
        {rgb(12, 11, 4), true, rgb(8, 0, 0)},
        {rgb(0, 0, 0), false, rgb(4, 4, 4)},
    };
    for (const Case& c : cases) EXPECT_EQ(colour_math(c.in, c.subtract, 4, 4, 4), c.out) << std::hex << c.in;
}

TEST_F(PalettesTest, BGPalettesTakeTheSubtractionAndColourZeroStaysTransparent) {
    source_colour(0xF400, 1, rgb(20, 20, 20));
    source_colour(0xF400, 2, rgb(5, 6, 7));   // subtracts to 0: opaque black
    source_colour(0xF400, 3, 0);              // black in the table: opaque black
    source_colour(0xF400, 0, rgb(31, 0, 0));  // colour 0 of a palette is never touched
    source_colour(0xF400, 8 * 16 + 1, rgb(20, 20, 20));  // sprite palette 0: no maths
    *direct_cell(0x65) = 0x81;
    *direct_cell(0x67) = 0xE0 | 10;
    video.palette_count = 16;
    convert_palettes();
    EXPECT_EQ(clut(768, 480, 1), 0x8000 | rgb(10, 10, 10));
    EXPECT_EQ(clut(768, 480, 2), 0x8000);
    EXPECT_EQ(clut(768, 480, 3), 0x8000);
    EXPECT_EQ(clut(768, 480, 0), 0) << "transparent";
    EXPECT_EQ(clut(768, 488, 1), 0x8000 | rgb(20, 20, 20));
    // The levels persist: a copy with no level bits keeps them.
    *direct_cell(0x67) = 0x05;
    convert_palettes();
    EXPECT_EQ(clut(768, 480, 1), 0x8000 | rgb(10, 10, 10));
    // A colour-maths window ($64 bits 4-5) turns the maths off.
    *direct_cell(0x64) = 0x10;
    convert_palettes();
    EXPECT_EQ(clut(768, 480, 1), 0x8000 | rgb(20, 20, 20));
}

TEST_F(PalettesTest, SpriteMathsReachesOnlyPalettes12To15AndOnlyWithSixteenRows) {
    for (int p = 8; p < 16; ++p) source_colour(0xF400, p * 16 + 1, rgb(10, 10, 10));
    *direct_cell(0x65) = 0x10;  // add, sprites
    *direct_cell(0x67) = 0xE0 | 3;
    video.palette_count = 8;
    convert_palettes();
    EXPECT_EQ(clut(768, 488 + 4, 1), 0) << "the sprite half is not converted with 8 rows";
    video.palette_count = 16;
    convert_palettes();
    EXPECT_EQ(clut(768, 488 + 3, 1), 0x8000 | rgb(10, 10, 10));
    EXPECT_EQ(clut(768, 488 + 4, 1), 0x8000 | rgb(13, 13, 13));
    EXPECT_EQ(clut(768, 488 + 7, 1), 0x8000 | rgb(13, 13, 13));
}

TEST_F(PalettesTest, TheSourceIsChosenBy0332AndBG3PalettesSpreadToSixteen) {
    source_colour(0xF400, 1, rgb(1, 1, 1));
    wr16(wram7f(0x9E00 + 2), rgb(3, 3, 3));
    wr16(wram7f(0x9800 + 2), rgb(6, 6, 6));
    const struct {
        uint8_t selector;
        uint16_t colour;
    } cases[] = {{0, rgb(1, 1, 1)}, {3, rgb(3, 3, 3)}, {6, rgb(6, 6, 6)}, {7, rgb(6, 6, 6)}};
    for (const auto& c : cases) {
        *wram7e(kPaletteSource) = c.selector;
        convert_palettes();
        EXPECT_EQ(clut(768, 480, 1), 0x8000 | c.colour) << int(c.selector) << " (7 leaves the rows)";
    }
    // BG3 palette 1: colours 5-7; palette 4: colours 33-35.
    *wram7e(kPaletteSource) = 0;
    for (int i : {5, 6, 7, 33, 34, 35}) source_colour(0xF400, i, static_cast<uint16_t>(0x100 + i));
    convert_palettes();
    EXPECT_EQ(clut(784, 481, 0), 0);
    EXPECT_EQ(clut(784, 481, 1), 0x8000 | 0x105);
    EXPECT_EQ(clut(784, 481, 3), 0x8000 | 0x107);
    EXPECT_EQ(clut(784, 484, 1), 0x8000 | 0x121);
    EXPECT_EQ(clut(784, 484, 4), 0);
}

TEST_F(PalettesTest, BrightnessGreysEveryLayerSpriteAndStripPrimitiveWhenItChanges) {
    video_pools_init();
    *wram7e(kBrightnessCell) = 0x37;  // low nibble 7: level 56
    apply_brightness();
    EXPECT_EQ(pools.layers[2].cells[1][956].g, 56);
    EXPECT_EQ(pools.sprites[0][0].r, 56);
    EXPECT_EQ(pools.strip[1][159].b, 56);
    pools.sprites[0][0].r = 1;
    apply_brightness();
    EXPECT_EQ(pools.sprites[0][0].r, 1) << "the same level is not set again";
    video.menu_open_flag = 1;
    *wram7e(kSceneNumber) = 1;
    apply_brightness();
    EXPECT_EQ(pools.sprites[0][0].r, 64) << "64 while the menu is open";
    EXPECT_EQ(pools.window[0].g, 64);
    EXPECT_EQ(pools.window[1].b, 32);
    EXPECT_EQ(pools.window[1].r, 0);
}

// The cells reset_tile_prims makes (grey 120) take the level at the next
// frame, though the level has not changed since it was last applied.
TEST_F(PalettesTest, CellsMadeAgainTakeTheBrightnessAgain) {
    video_pools_init();
    *wram7e(kBrightnessCell) = 10;
    apply_brightness();
    reset_tile_prims();
    EXPECT_EQ(pools.layers[0].cells[0][0].r, 120);
    apply_brightness();
    EXPECT_EQ(pools.layers[0].cells[0][0].r, 80);
}

}  // namespace
