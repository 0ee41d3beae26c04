// The palette flash: the rows saved from the header's offset, then white on
// two frames and back on four for each flash counted; a second save during
// the white frames keeps them white; a state of 6 or more stops the machine;
// a header past the buffer reaches no further than $F5FF.
#include <gtest/gtest.h>

#include <string>

#include "games/morevant/program/events/palette_flash.h"
#include "games/morevant/tests/objects/runtime_fixture.h"

namespace morevant::test {
namespace {

constexpr uint32_t kPalette = 0xF400;

class PaletteFlashTest : public RuntimeTest {
protected:
    // Header 4: rows from offset 0x40, two rows; the palette 0x0101 x index.
    static void set_up_rows(uint16_t source = 0x40, uint8_t rows = 2) {
        rom_bytes(0, kFlashHeaders + 4, {static_cast<uint8_t>(source), static_cast<uint8_t>(source >> 8), rows, 0x77});
        for (uint32_t i = 0; i < 256; ++i) cells::set_w(kPalette + 2 * i, 0x0101 * i);
        regs(4, 0, 0);
        xr_palette_rows_save();
    }
    static bool rows_white() {
        for (uint32_t row = 0; row < 2; ++row) {
            if (cells::w(kPalette + 0x40 + 32 * row) != 0) return false;
            for (uint32_t c = 1; c < 16; ++c)
                if (cells::w(kPalette + 0x40 + 32 * row + 2 * c) != 0xFFFF) return false;
        }
        return true;
    }
    static bool rows_normal() {
        for (uint32_t i = 0x20; i < 0x40; ++i)
            if (cells::w(kPalette + 2 * i) != 0x0101 * i) return false;
        return true;
    }
};

TEST_F(PaletteFlashTest, TheSaveCopiesTheRowsAndTheHeader) {
    set_up_rows();
    EXPECT_EQ(cells::w(kFlashSource), 0x40);
    EXPECT_EQ(cells::b(kFlashRows), 2);
    EXPECT_EQ(cells::b(kFlashExtra), 0x77);
    EXPECT_EQ(cells::scratch_b(0x21), 2);
    for (uint32_t i = 0; i < 32; ++i) EXPECT_EQ(cells::w(kFlashCopy + 2 * i), 0x0101 * (0x20 + i)) << i;
    EXPECT_EQ(cells::b(kFlashState), 0);
}

TEST_F(PaletteFlashTest, ACountOfThreeGivesThreeWhitePhasesIn18Frames) {
    set_up_rows();
    regs(3, 0, 0);
    xr_palette_flash_set_count();
    std::string seen;
    int uploads = 0;
    for (int frame = 1; frame <= 24; ++frame) {
        const uint8_t before = cells::b(0x0331);
        xr_palette_flash_step();
        uploads += cells::b(0x0331) - before;
        seen += rows_white() ? 'W' : rows_normal() ? '.' : '?';
        if (frame == 18) { EXPECT_EQ(cells::b(kFlashState), 0) << "the last reset in frame 18"; }
    }
    // Idle -> white in frame 2 (the step from 0 to 1 takes a frame).
    EXPECT_EQ(seen, ".WW....WW....WW.........");
    EXPECT_EQ(uploads, 6);
    EXPECT_EQ(cells::w(kFlashCount), 0);
}

TEST_F(PaletteFlashTest, WithoutACountNothingTurnsWhite) {
    set_up_rows();
    for (int frame = 0; frame < 10; ++frame) xr_palette_flash_step();
    EXPECT_TRUE(rows_normal());
    EXPECT_EQ(cells::b(kFlashState), 0);
    EXPECT_EQ(cells::b(0x0331), 0);
}

TEST_F(PaletteFlashTest, ASaveDuringTheWhiteFramesKeepsThemWhite) {
    set_up_rows();
    regs(1, 0, 0);
    xr_palette_flash_set_count();
    xr_palette_flash_step();
    xr_palette_flash_step();  // white, state 2
    ASSERT_TRUE(rows_white());
    regs(4, 0, 0);
    xr_palette_rows_save();
    for (int frame = 0; frame < 12; ++frame) xr_palette_flash_step();
    EXPECT_TRUE(rows_white());
}

TEST_F(PaletteFlashTest, AStateOfSixOrMoreStopsTheMachineUntilTheNextSave) {
    set_up_rows();
    regs(2, 0, 0);
    xr_palette_flash_set_count();
    cells::b(kFlashState) = 6;
    for (int frame = 0; frame < 10; ++frame) xr_palette_flash_step();
    EXPECT_EQ(cells::b(kFlashState), 6);
    EXPECT_TRUE(rows_normal());
    regs(4, 0, 0);
    xr_palette_rows_save();
    xr_palette_flash_step();
    EXPECT_EQ(cells::b(kFlashState), 1);
}

TEST_F(PaletteFlashTest, RowsPastTheBufferAreNotTouched) {
    set_up_rows(0x1E0, 4);  // one row inside, three past $F5FF
    cells::set_w(0xF600, 0x1234);
    cells::set_w(kFlashCopy + 32, 0x5678);
    regs(1, 0, 0);
    xr_palette_flash_set_count();
    for (int frame = 0; frame < 2; ++frame) xr_palette_flash_step();
    EXPECT_EQ(cells::w(0xF5E2), 0xFFFF);
    EXPECT_EQ(cells::w(0xF600), 0x1234);
    EXPECT_EQ(cells::w(kFlashCopy + 32), 0x5678) << "only the row inside was saved";
}

}  // namespace
}  // namespace morevant::test
