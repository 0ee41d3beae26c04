// The emulated video memory: identifiers, the split of uploads at page
// borders, the swizzled order, band-flipped uploads, CLUT loads and what
// falls outside the stores.
#include <vector>

#include "games/galvo/tests/video/vram_fixture.h"
#include "console/kernel/memory.h"

namespace galvo {
namespace {

TEST_F(VramTest, IdentifiersFollowTheSlotAndRowRules) {
    struct Case { const char* what; uint16_t got, want; };
    // A page id is the slot, (x - 64) / 64 plus 16 for the lower half, with the blend mode from
    // bit 5 and the colour mode from bit 7: (1,0,832,0) gives 12 + 0x80 = 0x8C. A CLUT id is (y -
    // 490) * 16 + x / 16, so (240,505) gives 15 * 16 + 15 = 255.
    const Case cases[] = {
        {"tpage (0,0,64,0)", tpage_id(0, 0, 64, 0), 0},
        {"tpage (0,0,960,256)", tpage_id(0, 0, 960, 256), 30},
        {"tpage (1,0,832,0)", tpage_id(1, 0, 832, 0), 0x8C},
        {"tpage (0,0,768,256)", tpage_id(0, 0, 768, 256), 27},
        {"tpage blend 2 (0,2,128,0)", tpage_id(0, 2, 128, 0), 0x41},
        {"clut (0,490)", clut_id(0, 490), 0},
        {"clut (240,505)", clut_id(240, 505), 255},
        {"clut (16,490)", clut_id(16, 490), 1},
        {"clut (0,491)", clut_id(0, 491), 16},
        {"clut (0,496) of the text layer", clut_id(0, 496), 96},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

TEST_F(VramTest, SwizzledIndexOfBlocksOfEightByEight) {
    struct Case { uint32_t c, r, want; };
    // A block holds 64 pixels and a row of eight blocks 512. Column 9, row 1 is in block 1 at
    // column 1, row 1: 64 + 8 + 1 = 73.
    const Case cases[] = {{0, 0, 0}, {7, 0, 7}, {8, 0, 64}, {0, 1, 8}, {9, 1, 73}, {0, 8, 512}, {63, 255, 16383}};
    for (const Case& c : cases) EXPECT_EQ(vram_swizzle_index(c.c, c.r), c.want) << c.c << "," << c.r;
}

// 100 x 10 at (100, 250): columns 100-127, 128-191, 192-199 in slots 0, 1, 2
// for rows 250-255 and in slots 16, 17, 18 for rows 256-259 (page rows 0-3).
TEST_F(VramTest, RectangleAcrossPagesIsWrittenInSixPieces) {
    std::vector<uint16_t> src(100 * 10);
    // Values run from 1 to 1000 with no zero and no repeat, so counting nonzero pixels finds each
    // one written and a misplaced pixel shows up as a wrong value.
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 100; ++j) src[i * 100 + j] = static_cast<uint16_t>(1 + i * 100 + j);
    const PsxRect rect{100, 250, 100, 10};
    EXPECT_EQ(vram_load_image(&rect, src.data()), 0);

    struct Piece { int slot, pixels; };
    const Piece pieces[] = {{0, 28 * 6}, {1, 64 * 6}, {2, 8 * 6}, {16, 28 * 4}, {17, 64 * 4}, {18, 8 * 4}};
    int total = 0;
    for (const Piece& p : pieces) {
        EXPECT_EQ(nonzero_in_slot(p.slot), p.pixels) << "slot " << p.slot;
        total += p.pixels;
    }
    EXPECT_EQ(total, 1000);
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 100; ++j) ASSERT_EQ(pixel(100 + j, 250 + i), src[i * 100 + j]) << j << "," << i;
    // Corners at their page places.
    EXPECT_EQ(vram_page(0)[vram_swizzle_index(36, 250)], 1);
    // The last source pixel is at column 199, row 259, which is column 7, row 3 of slot 18.
    EXPECT_EQ(vram_page(18)[vram_swizzle_index(7, 3)], 1000);
}

TEST_F(VramTest, WhatLiesOutsideTheAreaIsDropped) {
    std::vector<uint16_t> src(128 * 2);
    for (size_t i = 0; i < src.size(); ++i) src[i] = static_cast<uint16_t>(i + 1);
    // Columns 0-63 have no storage: only source columns 64-127 land, in slot 0.
    const PsxRect left{0, 0, 128, 2};
    vram_load_image(&left, src.data());
    // Two rows of 64 surviving columns make 128 pixels. The source still advances by its full
    // width of 128, so the second row starts at 128 + 65.
    EXPECT_EQ(nonzero_in_slot(0), 128);
    EXPECT_EQ(vram_page(0)[vram_swizzle_index(0, 0)], 65);
    EXPECT_EQ(vram_page(0)[vram_swizzle_index(0, 1)], 128 + 65);

    // Lines 512 and beyond, and columns 1024 and beyond, are outside.
    std::vector<uint16_t> column(20, 7);
    const PsxRect low{64, 500, 1, 20};
    vram_load_image(&low, column.data());
    // Rows 500 to 511 are kept, 12 of the 20.
    EXPECT_EQ(nonzero_in_slot(16), 12);
    const PsxRect right{1000, 0, 48, 1};
    std::vector<uint16_t> row(48, 9);
    vram_load_image(&right, row.data());
    // Columns 1000 to 1023 are kept, 24 of the 48. Column 1024 would work out as slot 15, which
    // exists in the store, so a check on the slot number alone would not stop the spill.
    EXPECT_EQ(nonzero_in_slot(14), 24);
    EXPECT_EQ(nonzero_in_slot(15), 0);
    EXPECT_EQ(nonzero_in_slot(31), 0);
    // A rectangle wholly above, or empty, writes nothing.
    const PsxRect above{64, -5, 4, 5}, empty{64, 0, 0, 4};
    vram_load_image(&above, row.data());
    vram_load_image(&empty, row.data());
    // The count is still the 128 pixels of the first upload.
    EXPECT_EQ(nonzero_in_slot(0), 128);
}

TEST_F(VramTest, PixelsAreReadLowByteFirstAtAnyAddress) {
    const uint8_t bytes[] = {0xEE, 0x34, 0x12, 0x78, 0x56};
    const PsxRect rect{64, 0, 2, 1};
    // Starting one byte in skips 0xEE, and the pair 0x34, 0x12 is read as 0x1234.
    vram_load_image(&rect, bytes + 1);
    EXPECT_EQ(pixel(64, 0), 0x1234);
    EXPECT_EQ(pixel(65, 0), 0x5678);
}

TEST_F(VramTest, TpageLoadCountsWidthInFourBitTexels) {
    std::vector<uint16_t> src(64 * 2, 0x1111);  // exactly 64 x 2 pixels
    // A width of 256 texels at four bits each is 64 stored pixels, so the upload fills slot 1
    // exactly. Taken as pixels it would spill into slot 2 and read past the source. The returned
    // id is slot 1 plus blend mode 1 in bit 5, 0x21.
    EXPECT_EQ(tpage_load(src.data(), 0, 1, 128, 0, 256, 2), 0x21);
    EXPECT_EQ(nonzero_in_slot(1), 128);
    EXPECT_EQ(pixel(191, 1), 0x1111);
    EXPECT_EQ(nonzero_in_slot(2), 0);
}

// 20 rows: one band of 16 written upside down, the last 4 rows dropped.
TEST_F(VramTest, BandFlippedUploadWritesWholeBandsReversed) {
    std::vector<uint16_t> src(2 * 20);
    for (int k = 0; k < 20; ++k) src[2 * k] = src[2 * k + 1] = static_cast<uint16_t>(k + 1);
    const PsxRect rect{64, 0, 2, 20};
    vram_load_image_band_flipped(&rect, src.data());
    // Row r receives source row 15 - r, whose value is 16 - r: the top row holds 16 and row 15
    // holds 1.
    for (int r = 0; r < 16; ++r) EXPECT_EQ(pixel(64, r), 16 - r) << "row " << r;
    for (int r = 16; r < 20; ++r) EXPECT_EQ(pixel(64, r), 0) << "row " << r;
    EXPECT_EQ(nonzero_in_slot(0), 32);
}

TEST_F(VramTest, ClutLoadsSetTheOpaqueBitAndStayInsideTheStore) {
    std::vector<uint16_t> colours(256);
    for (int i = 0; i < 256; ++i) colours[i] = static_cast<uint16_t>(i);
    // This colour already has its top bit set and must come through unchanged.
    colours[5] = 0x8123;
    // 256 colours fill the sixteen slots 16 to 31. Slots 15 and 32 are checked below to show that
    // neither neighbour is touched.
    EXPECT_EQ(clut_load256(colours.data(), 0, 491), 16);
    EXPECT_EQ(clut_slot(16)[0], 0);                      // 0 stays transparent
    EXPECT_EQ(clut_slot(16)[1], 0x8001);
    EXPECT_EQ(clut_slot(16)[5], 0x8123);
    EXPECT_EQ(clut_slot(31)[15], 0x8000 | 255);
    EXPECT_EQ(clut_slot(15)[15], 0);
    EXPECT_EQ(clut_slot(32)[0], 0);

    // From slot 255 a 256-colour table keeps its first 16 colours only.
    EXPECT_EQ(clut_load256(colours.data(), 240, 505), 255);
    EXPECT_EQ(clut_slot(255)[15], 0x8000 | 15);
    EXPECT_EQ(clut_slot(256), nullptr);
    EXPECT_EQ(clut_load16(colours.data() + 16, 16, 490), 1);
    // The source starts at colour 16, 0x0010, which gains the top bit.
    EXPECT_EQ(clut_slot(1)[0], 0x8010);
    EXPECT_EQ(clut_slot(2)[0], 0);

    // Above row 490 the id wraps past the store: nothing is stored.
    std::vector<uint16_t> before(clut_slot(0), clut_slot(0) + kClutSlots * 16);
    // (489 - 490) * 16 is -16, or 0xFFF0 in 16 bits. The id is still returned although no colour
    // is written.
    EXPECT_EQ(clut_load16(colours.data(), 0, 489), 0xFFF0);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), clut_slot(0)));
}

TEST_F(VramTest, StoresAreAlignedStaticConsoleData) {
    EXPECT_EQ(reinterpret_cast<uintptr_t>(vram_page(0)) % 16, 0u);
    // The pages lie back to back, 64 * 256 = 16384 pixels each. The fixture depends on this when
    // it saves, clears and restores all of them as one block.
    EXPECT_EQ(vram_page(31) - vram_page(0), 31 * 16384);
    EXPECT_GE(reinterpret_cast<uintptr_t>(vram_page(0)), uintptr_t{0x08800000});
    EXPECT_LT(reinterpret_cast<uintptr_t>(clut_slot(255)), uintptr_t{console::kUserMemoryEnd});
    EXPECT_EQ(vram_page(32), nullptr);
    EXPECT_EQ(vram_page(-1), nullptr);
    const PsxRect r{64, 0, 8, 8};
    EXPECT_EQ(draw_sync(0), 0);
    EXPECT_EQ(vram_clear_rect(&r, 0xFFFF), 0);
    // The clear returned 0, yet the page holds no 0xFFFF: the call leaves the page store as it
    // was.
    EXPECT_EQ(nonzero_in_slot(0), 0);
}

}  // namespace
}  // namespace galvo
