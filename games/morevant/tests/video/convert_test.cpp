// The tile conversion: 4-bit tiles packed into the page with their three
// mirrored copies, BG3's 2-bit tiles in page row 1, mode-7 characters with
// their flag bits, the dirty blocks' runs, and the bounds of sources,
// lengths and uploads.
#include <gtest/gtest.h>

#include "games/morevant/tests/video/video_fixture.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "games/mira2/platform/vram.h"
#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/video/convert/tile_convert.h"
#include "games/morevant/port/video/convert/tile_refresh.h"
#include "games/morevant/port/video/video_state.h"
#include "games/morevant/port/video/vram/data_port.h"
#include "shell/platform/psx/vram.h"

namespace {

using namespace morevant;

// The 4-bit texel (u, v) of the page whose first unit is column x, line y.
int texel4(int x, int y, int u, int v) {
    const uint16_t unit = mira2::vram_page(((y + v) / 256) * 16 + (x + u / 4) / 64)[((y + v) % 256) * 64 + (x + u / 4) % 64];
    return (unit >> (4 * (u % 4))) & 15;
}

// Tile t of the 4-bit planar form at VRAM word `word`: pixel (x, y) = (x + 2y
// + t) & 15, so every row differs from its mirror.
int pattern(int t, int x, int y) { return (x + 2 * y + t) & 15; }
void put_planar_tile(uint32_t word, int t) {
    for (int y = 0; y < 8; ++y) {
        uint16_t lo = 0, hi = 0;
        for (int x = 0; x < 8; ++x) {
            const int c = pattern(t, x, y), bit = 7 - x;
            lo = static_cast<uint16_t>(lo | (c & 1) << bit | ((c >> 1) & 1) << (8 + bit));
            hi = static_cast<uint16_t>(hi | ((c >> 2) & 1) << bit | ((c >> 3) & 1) << (8 + bit));
        }
        vram_put_word(word + static_cast<uint32_t>(y), lo);
        vram_put_word(word + 8 + static_cast<uint32_t>(y), hi);
    }
}

using ConvertTest = morevant_test::VideoCellsTest;

// Tile 0x23 of character base $2000: page column 2 (x 384), texels 24-31 of
// rows 16-23; the mirrored copies at 248 - u and 255 - v.
TEST_F(ConvertTest, A4BitTileLandsWithItsThreeMirroredCopies) {
    const uint32_t base = 0x2000;
    put_planar_tile(base + 0x23 * 16, 0x23);
    conversion_cells_set(4, 0x400, vram_image() + base * 2, base);
    vram_convert_tiles();
    const int x = 256 + 2 * 64, u = (0x23 & 15) * 8, v = (0x23 >> 4) * 8;
    for (int y = 0; y < 8; ++y)
        for (int px = 0; px < 8; ++px) {
            const int c = pattern(0x23, px, y);
            ASSERT_EQ(texel4(x, 0, u + px, v + y), c) << px << "," << y;
            ASSERT_EQ(texel4(x, 0, 248 - u + 7 - px, v + y), c) << "left-right";
            ASSERT_EQ(texel4(x, 0, u + px, 255 - (v + y)), c) << "top-bottom";
            ASSERT_EQ(texel4(x, 0, 248 - u + 7 - px, 255 - (v + y)), c) << "both";
        }
}

TEST_F(ConvertTest, TwoBitTilesGoToPageRowOneByTheirOffset) {
    // Tile 17 of BG3's base $4000: row 1 of the page at (512, 256).
    const uint32_t base = 0x4000;
    for (int y = 0; y < 8; ++y) vram_put_word(base + 17 * 8 + static_cast<uint32_t>(y), 0x8001);  // x 0: 2, x 7: 1
    conversion_cells_set(2, 8 * 32, vram_image() + base * 2, static_cast<uint16_t>(base), 0);
    vram_convert_tiles();
    EXPECT_EQ(texel4(512, 256, 8, 8), 2);
    EXPECT_EQ(texel4(512, 256, 15, 8), 1);
    EXPECT_EQ(texel4(512, 256, 248 - 8 + 0, 8), 1) << "left-right copy";
    EXPECT_EQ(texel4(512, 256, 8, 255 - 8), 2) << "top-bottom copy, at 767 - row";
    EXPECT_EQ(texel4(512, 0, 8, 8), 0) << "nothing in page row 0";
}

TEST_F(ConvertTest, ModeSevenCharactersKeepTheirFlagBitAside) {
    uint8_t* chars = wram7f(0x0000);
    chars[0x41 * 64 + 9] = 0x85;  // character 0x41, texel (1, 1)
    conversion_cells_set(9, 0x4000, chars, 0);
    vram_convert_tiles();
    const uint16_t unit = mira2::vram_page(4)[(4 * 8 + 1) * 64 + (8 + 1) / 2];
    EXPECT_EQ((unit >> 8) & 0xFF, 0x05) << "bit 7 cleared in the texture";
    EXPECT_EQ(video.char_flags[0x41], 0x80);
    EXPECT_EQ(video.char_flags[0x40], 0);
    // Format 8 keeps the bit and leaves the flags.
    conversion_cells_set(8, 0x4000, chars, 0);
    vram_convert_tiles();
    EXPECT_EQ((mira2::vram_page(4)[(4 * 8 + 1) * 64 + 4] >> 8) & 0xFF, 0x85);
}

TEST_F(ConvertTest, ARunAcrossTwoMasksConvertsTheBG3BlockAgainAsTwoBitTiles) {
    *ppu_reg(0x210C) = 0x04;
    for (uint32_t w = 0x3F00; w < 0x4100; ++w) vram_put_word(w, 0xFFFF);
    vram_mark_dirty(0x3F00);
    vram_mark_dirty(0x4000);
    refresh_dirty_tiles();
    for (int m = 0; m < 8; ++m) EXPECT_EQ(vram_dirty_mask[m], 0);
    // 4-bit: block $3F00 at (448, 120), block $4000 at (512, 0).
    EXPECT_EQ(texel4(448, 0, 0, 120), 15);
    EXPECT_EQ(texel4(512, 0, 0, 0), 15);
    // 2-bit: block $4000 (offset 0 from BG3's base) at (512, 256); block $3F00
    // below the base gives no 2-bit texels.
    EXPECT_EQ(texel4(512, 256, 0, 0), 3);
    EXPECT_EQ(texel4(448, 256, 0, 120), 0);
}

// On the mode-7 stages' plane (BG mode 7, a stage played, scene 3 or 4) the
// VRAM words below 0x4000 are the plane's map and byte pixels: a dirty block
// there is not converted as 4-bit characters over the byte-pixel texture at
// (256, 0), and its mark is cleared all the same. Any other scene, outside a
// stage or in another BG mode, the block is converted there as before.
TEST_F(ConvertTest, OnTheModeSevenStagesPlaneTheRefreshLeavesTheBytePixelsTexture) {
    struct Case {
        uint8_t scene, in_stage, bg_mode;
        bool kept;
    };
    const Case cases[] = {{3, 1, 7, true}, {4, 1, 7, true}, {2, 1, 7, false}, {3, 0, 7, false}, {3, 1, 1, false}};
    const uint8_t scene = *wram7e(kSceneNumber), in_stage = *wram7e(kInStageFlag), bg_mode = *ppu_reg(0x2105);
    std::vector<uint8_t> chars(0x4000, 0);
    chars[0x41 * 64 + 9] = 0x05;  // character 0x41, texel (1, 1)
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scene " << int{c.scene} << " in stage " << int{c.in_stage} << " mode "
                                        << int{c.bg_mode});
        *wram7e(kSceneNumber) = c.scene;
        *wram7e(kInStageFlag) = c.in_stage;
        *ppu_reg(0x2105) = c.bg_mode;
        std::fill_n(mira2::vram_page(4), mira2::kPageBytes / 2, uint16_t{0});
        conversion_cells_set(9, 0x4000, chars.data(), 0);
        vram_convert_tiles();
        const std::vector<uint16_t> before(mira2::vram_page(4), mira2::vram_page(4) + mira2::kPageBytes / 2);
        // Characters 0-15 of base 0 (words 0-255), every texel 15.
        for (uint32_t w = 0; w < 0x100; ++w) vram_put_word(w, 0xFFFF);
        vram_mark_dirty(0);
        refresh_dirty_tiles();
        for (int m = 0; m < 8; ++m) EXPECT_EQ(vram_dirty_mask[m], 0);
        const std::vector<uint16_t> after(mira2::vram_page(4), mira2::vram_page(4) + mira2::kPageBytes / 2);
        EXPECT_EQ(after == before, c.kept);
        EXPECT_EQ(texel4(256, 0, 0, 0), c.kept ? 0 : 15);
    }
    *wram7e(kSceneNumber) = scene;
    *wram7e(kInStageFlag) = in_stage;
    *ppu_reg(0x2105) = bg_mode;
}

TEST_F(ConvertTest, TheCellsAreKeptAcrossTheRefreshAndTheTick) {
    conversion_cells_set(4, 0x1234, wram7e(0x100), 0x0ABC, 0x55);
    vram_mark_dirty(0x1000);
    video.area6000_refresh_flag = video.char_area_flag = video.bg3_refresh_flag = 1;
    refresh_dirty_tiles();
    video_task_tick();
    const ConversionCells c = conversion_cells_keep();
    EXPECT_EQ(c.format, 4);
    EXPECT_EQ(c.length, 0x1234u);
    EXPECT_EQ(c.offset, 0x55);
    EXPECT_EQ(c.destination, 0x0ABC);
    EXPECT_EQ(c.source, static_cast<uint32_t>(reinterpret_cast<uintptr_t>(wram7e(0x100))));
    EXPECT_EQ(video.area6000_refresh_flag | video.char_area_flag | video.bg3_refresh_flag, 0);
}

// A source outside EmuMemory converts nothing; a length past the staging is
// cut to it; the uploads stop before column 768 (the CLUTs and the backing
// store live there).
TEST_F(ConvertTest, ConversionsStayInsideTheirSourcesAndPages) {
    static uint16_t outside[64];
    std::memset(outside, 0xFF, sizeof outside);
    conversion_cells_set(4, 64, outside, 0x2000);
    vram_convert_tiles();
    EXPECT_EQ(texel4(384, 0, 0, 0), 0);

    std::vector<uint16_t> sentinel(256 * 16, 0x1357);
    const PsxRect clut_area{768, 0, 256, 16};
    psx_vram_load_image(&clut_area, sentinel.data());
    for (uint32_t w = 0x7000; w < 0x8000; ++w) vram_put_word(w, 0xFFFF);
    conversion_cells_set(4, 0x100000, vram_image() + 0x7000 * 2, 0x7000);
    vram_convert_tiles();
    EXPECT_EQ(texel4(704, 0, 0, 0), 15);
    for (int y = 0; y < 16; ++y) ASSERT_EQ(mira2::vram_page(12)[y * 64], 0x1357) << "column 768 untouched";
    conversion_cells_set(2, 0x8000, vram_image(), 0x7000, 0xF800);
    vram_convert_tiles();
    for (int y = 0; y < 16; ++y) ASSERT_EQ(mira2::vram_page(12)[y * 64], 0x1357);
}

}  // namespace
