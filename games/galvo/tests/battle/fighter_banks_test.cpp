// Our own sprite banks: the body banks' cells are a 64 x 96 figure standing
// on the fighter's position, unpacked as the sprite walk reads it (tile k at
// 16 (k % 16), 16 (k / 16) of a 256-pixel-wide image), the effect banks' a
// ball; banks already set are kept.
#include "games/galvo/engine/battle/screen/fighter_banks.h"

#include <vector>

#include "games/galvo/engine/assets/cell_unpack.h"
#include "games/galvo/tests/battle/battle_flow_guard.h"

namespace {

using namespace galvo;
using FighterBanksTest = galvo_test::BattleFlowGuard;

// The cell's image unpacked: 4-bit pixels, 256 to a row.
std::vector<uint8_t> unpacked(const SpriteBank& bank, const SpriteCell& cell) {
    // The EXPECTs below do not end the helper, and ASSERT cannot stand in a function that returns
    // a value, so the null test guards the unpack itself. A cell without an image gives back a
    // zeroed buffer, and the test is already marked failed.
    size_t available = 0;
    const uint8_t* packed = sprite_cell_image(bank, cell, &available);
    // At 4 bits a pixel, 256 pixels take 128 bytes, so the buffer holds cell.size rows of the
    // image that pixel() reads.
    std::vector<uint8_t> bytes(size_t(cell.size) * 128);
    EXPECT_NE(packed, nullptr);
    if (packed != nullptr) {
        EXPECT_GE(cell_image_unpack_flip(packed, available, bytes.data(), bytes.size(), 0), 0);
    }
    return bytes;
}
int pixel(const std::vector<uint8_t>& image, int u, int v) {
    // Two pixels share a byte, the left one in the low four bits: u = 5 reads byte 2 of the row
    // and takes its high half.
    const uint8_t b = image[size_t(v) * 128 + u / 2];
    return u % 2 == 0 ? b & 15 : b >> 4;
}
// The figure's pixel (x, y) through the tile layout of a cell of `cols` columns.
int figure_pixel(const std::vector<uint8_t>& image, int cols, int x, int y) {
    // The tile number counts along the cell's own rows, but the unpacked image is 16 tiles wide
    // whatever the cell's width. With 4 columns, (26, 80) lies in tile 5 * 4 + 1 = 21, which is
    // read at u = 16 * 5 + 10 = 90, v = 16 + 0 = 16.
    const int k = (y / 16) * cols + x / 16;
    return pixel(image, 16 * (k % 16) + x % 16, 16 * (k / 16) + y % 16);
}

TEST_F(FighterBanksTest, TheBodyCellsAreAFigureStandingOnThePosition) {
    // The install keeps a bank that already has data, so all are emptied first; otherwise the
    // checks could read what was there before.
    for (SpriteBank& b : sprite_banks) b = SpriteBank{};
    fighter_banks_install();
    for (int side = 0; side < 2; ++side) {
        const SpriteBank& bank = sprite_banks[kBodyBankSide0 + side];
        // Bit 16 of the index decides the arm: it is set in 16 and 255 and clear in 0, 1 and 200,
        // so both poses are met, at low and high indices.
        for (uint32_t index : {0u, 1u, 16u, 200u, 255u}) {
            const SpriteCell* cell = sprite_cell(bank, index);
            ASSERT_NE(cell, nullptr) << "side " << side << " cell " << index;
            EXPECT_EQ(cell->cols, 4);
            EXPECT_EQ(cell->rows, 6);
            // The offsets follow from the size: 4 columns of 16 are 64 pixels, half of them left
            // of the position, and 6 rows of 16 are 96, all above it.
            EXPECT_EQ(cell->x_offset, -32) << "centred";
            EXPECT_EQ(cell->y_offset, -96) << "feet on the position";
            for (int t = 0; t < 24; ++t) EXPECT_TRUE(cell_tile_present(cell->mask, t)) << t;
            EXPECT_FALSE(cell_tile_present(cell->mask, 24));
            const std::vector<uint8_t> image = unpacked(bank, *cell);
            EXPECT_EQ(figure_pixel(image, 4, 32, 13), 1) << "the head";
            EXPECT_EQ(figure_pixel(image, 4, 32, 40), 2) << "the body";
            EXPECT_EQ(figure_pixel(image, 4, 26, 80), 3) << "a leg";
            EXPECT_EQ(figure_pixel(image, 4, 0, 0), 0) << "clear around it";
            const bool arm_out = (index & 16) != 0;
            // Unmirrored the figure faces left: the arm goes out that way.
            EXPECT_EQ(figure_pixel(image, 4, 14, 28), arm_out ? 3 : 0) << "the arm out, cell " << index;
            EXPECT_EQ(figure_pixel(image, 4, 50, 28), 0) << "nothing on the right, cell " << index;
        }
    }
}

TEST_F(FighterBanksTest, TheEffectCellsAreABallAndSetBanksAreKept) {
    for (SpriteBank& b : sprite_banks) b = SpriteBank{};
    // Static, because the bank holds this very address and not a copy; a plain local would leave
    // it dangling after the test body returns.
    static const uint8_t mine[64] = {};
    sprite_banks[3].data = mine;  // a bank a loader has set
    fighter_banks_install();
    EXPECT_EQ(sprite_banks[3].data.get(), mine);
    for (int i : {0, 1, 2, 4}) {
        // A high index must still find a cell, since the effect banks show the ball for it too.
        const SpriteCell* cell = sprite_cell(sprite_banks[i], 0x0FFF);
        ASSERT_NE(cell, nullptr) << "bank " << i;
        EXPECT_EQ(cell->cols, 2);
        EXPECT_EQ(cell->rows, 2);
        EXPECT_EQ(cell->x_offset, -16);
        const std::vector<uint8_t> image = unpacked(sprite_banks[i], *cell);
        // In a 2-column cell, (16, 16) is the first pixel of tile 3, the lower right one, so this
        // also checks that the ball's quarters are laid out in tile order.
        EXPECT_EQ(figure_pixel(image, 2, 16, 16), 1) << "the ball's middle";
        EXPECT_EQ(figure_pixel(image, 2, 0, 0), 0) << "its corner clear";
    }
    EXPECT_EQ(sprite_banks[kCommonFighterBank].data.get(), nullptr) << "the common bank is not ours";
}

TEST_F(FighterBanksTest, TheFiguresColoursGoIntoBothSidesRows) {
    palette_fade_running = 0;
    fighter_banks_install();
    // The two sides' rows do not start at the same place in their sets: side 0's begins 16 colours
    // into set 6, side 1's at the start of set 7.
    const int rows[2] = {6 * kPaletteSetColours + 16, 7 * kPaletteSetColours};
    for (int s = 0; s < 2; ++s) {
        EXPECT_EQ(source_palettes[rows[s]], 0) << "colour 0 clear";
        for (int i = 1; i < 4; ++i) {
            EXPECT_NE(source_palettes[rows[s] + i] & 0x8000, 0) << "opaque";
            EXPECT_EQ(working_palettes[rows[s] + i], source_palettes[rows[s] + i]);
        }
    }
    EXPECT_NE(source_palettes[rows[0] + 2], source_palettes[rows[1] + 2]) << "the bodies differ by side";
}

TEST_F(FighterBanksTest, WhileAFadeRunsOnlyTheSourceRowsTakeTheColours) {
    const int row = 6 * kPaletteSetColours + 16;
    // 0x1234 has bit 15 clear, while the figure's colours have it set, so the install cannot leave
    // this value by coincidence.
    source_palettes[row + 2] = 0x1234;
    working_palettes[row + 2] = 0x0421;  // a fade's step of it
    const uint8_t dirty = palette_dirty_count;
    palette_fade_running = 1;
    fighter_banks_install();
    EXPECT_NE(source_palettes[row + 2], 0x1234);
    EXPECT_EQ(working_palettes[row + 2], 0x0421) << "the fade takes the shown colour from the source";
    // The count is a byte and may wrap: from 255, dirty + 1 is 256 as an int, and the cast brings
    // it to the 0 that the counter holds.
    EXPECT_EQ(palette_dirty_count, uint8_t(dirty + 1));
    fighter_banks_install();
    EXPECT_EQ(palette_dirty_count, uint8_t(dirty + 1)) << "nothing changed the second time";
}

}  // namespace
