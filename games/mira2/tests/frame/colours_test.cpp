// Game colours on the console: the conversion, the banks turned into CLUTs
// (source colour k at CLUT colour 15 - k, black kept opaque, colour 0
// transparent), the upload of marked banks only, and the backdrop colour.
#include <gtest/gtest.h>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/palettes/palettes.h"
#include "games/mira2/framework/frame/colours.h"
#include "games/mira2/framework/frame/prims.h"
#include "games/mira2/platform/vram.h"
#include "games/mira2/tests/frame/frame_fixture.h"
#include "shell/platform/psx/vram.h"

namespace {

using namespace mira2;

TEST(Mira2Colours, ColourConvert) {
    struct Case {
        uint16_t game;
        uint16_t console;
    };
    const Case cases[] = {
        {0xFFFF, 0x7FFF},                 // white
        {0x0F00, 0x0000},                 // brightness 0
        {0x0FFF, 0x0000},
        {0xFF00, 30},                     // red 30
        {0xF0F0, 30 << 5},                // green 30
        {0xF00F, 30 << 10},               // blue 30
        {0xE888, 15 | 15 << 5 | 15 << 10},  // (16 x 15) >> 4
        {0x1F0F, 3 | 3 << 10},            // (30 x 2) >> 4
        {0x7123, 1 | 2 << 5 | 3 << 10},     // (2c x 8) >> 4 = c
    };
    for (const Case& c : cases) EXPECT_EQ(colour_convert(c.game), c.console) << std::hex << c.game;
}

TEST(Mira2Colours, AChangedBankBecomesReversedCluts) {
    mira2_test::with_frame(2, [] {
        for (int p = 0; p < 32; ++p)
            for (int k = 0; k < 16; ++k) palette_memory[2][p * 16 + k] = 0xF000 | static_cast<uint16_t>(k);
        palette_memory[2][5 * 16 + 3] = 0x0F00;  // brightness 0: black, kept opaque
        palette_changed[2] = 1;
        palette_convert();
        EXPECT_EQ(palette_changed[2], 0);
        EXPECT_EQ(clut_banks[2][0][0], 1) << "the upload mark";
        EXPECT_EQ(clut_banks[2][1][0], 0) << "colour 0 is transparent";
        // Source colour k (blue k) at CLUT colour 15 - k: (2k x 16) >> 4 = 2k.
        for (int k = 1; k < 15; ++k) EXPECT_EQ(clut_banks[2][1][15 - k], (2 * k) << 10) << k;
        EXPECT_EQ(clut_banks[2][1][15], 0x8000) << "source colour 0 converts to 0";
        EXPECT_EQ(clut_banks[2][5][12], 0x8000);
        EXPECT_EQ(clut_banks[0][1][15], 0) << "an unchanged bank is left alone";
    });
}

TEST(Mira2Colours, MarkedBanksAloneAreUploadedToTheirColumns) {
    mira2_test::with_frame(2, [] {
        for (int bank = 0; bank < 4; ++bank)
            for (int p = 0; p < 32; ++p) palette_memory[bank][p * 16] = static_cast<uint16_t>(0xF001 + bank);
        palette_changed[1] = palette_changed[3] = 1;
        palette_convert();
        clut_upload();
        EXPECT_EQ(clut_banks[1][0][0], 0);
        EXPECT_EQ(clut_banks[3][0][0], 0);
        // Bank 1 at x 0, bank 3 at x 32, rows 480-511; the store sets bit 15 of
        // a colour that is not 0.
        const uint16_t blue2 = static_cast<uint16_t>(((2 * 2 * 16) >> 4) << 10);
        const uint16_t blue4 = static_cast<uint16_t>(((2 * 4 * 16) >> 4) << 10);
        for (int p : {0, 7, 31}) {
            EXPECT_EQ(clut_row(psx_clut_id(0, 480 + p))[15], 0x8000 | blue2) << p;
            EXPECT_EQ(clut_row(psx_clut_id(32, 480 + p))[15], 0x8000 | blue4) << p;
            EXPECT_EQ(clut_row(psx_clut_id(48, 480 + p))[15], 0) << "bank 0 was not marked";
            EXPECT_EQ(clut_row(psx_clut_id(16, 480 + p))[15], 0) << "bank 2 was not marked";
        }
        EXPECT_EQ(clut_row(psx_clut_id(0, 480))[0], 0) << "the mark is not uploaded";
    });
}

TEST(Mira2Colours, TheBackdropColour) {
    mira2_test::with_frame(2, [] {
        game_state.display.backdrop = 0x2345;
        palette_convert();
        for (const PsxTile& t : current_prims().backdrop) {
            EXPECT_EQ(t.r, (3 + 2) * 2);
            EXPECT_EQ(t.g, (4 + 2) * 2);
            EXPECT_EQ(t.b, (5 + 2) * 2);
        }
        game_state.display.backdrop = 0xFFFF;
        palette_convert();
        EXPECT_EQ(current_prims().backdrop[1].r, 255);
    });
}

}  // namespace
