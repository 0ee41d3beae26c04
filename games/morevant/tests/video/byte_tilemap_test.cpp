// The byte tile map and the metatile maps: a metatile's four tiles at their
// word addresses in each of the 16 blocks, the even rows read back into the
// metatile map and its three quarter-turns; the byte pixels with the palette
// of their metatile (stage 3 the table's first half), their conversion, the
// further pixel bytes with 0x20 and the read-back.
#include <gtest/gtest.h>

#include <cstring>

#include "games/morevant/port/files/startup_tables.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/video/byte_tilemap.h"
#include "games/morevant/tests/video/video_fixture.h"

namespace morevant::test {
namespace {

class ByteTilemapTest : public morevant_test::VideoCellsTest {
protected:
    void SetUp() override {
        VideoCellsTest::SetUp();
        init_constant_tables();
    }
    static uint8_t map_byte(uint32_t word_address) { return vram_image()[kByteTileMap + word_address]; }
    // The directory at A = 0 names a list at offset 4 whose block b holds its
    // metatiles at $7F:6000 + 0x100 b.
    static void directory() {
        wr16(rom_ptr(0, kBlockDirectory, 2), 4);
        for (uint32_t b = 0; b < 16; ++b) wr16(rom_ptr(0, kBlockDirectory + 4 + 2 * b, 2), 0x100 * b);
    }
};

TEST_F(ByteTilemapTest, MetatilesBecomeTheirFourTilesInEachBlock) {
    directory();
    *wram7f(kMetatileSource) = 0x25;                       // block 0, row 0, column 0
    *wram7f(kMetatileSource + 0x500 + 16 * 2 + 3) = 0x40;  // block 5, row 2, column 3
    *reg_a.w = 0;
    *reg_d = 0x0581;
    xr_build_byte_tilemap();
    EXPECT_EQ(*reg_d, 0);
    EXPECT_EQ(map_byte(0x00), 0x25);
    EXPECT_EQ(map_byte(0x01), 0x26);
    EXPECT_EQ(map_byte(0x80), 0x35);
    EXPECT_EQ(map_byte(0x81), 0x36);
    // Block 5 at 0x1000 + 0x20; row 2 two tile rows down twice; column 3.
    const uint32_t at = 0x1020 + 0x100 * 2 + 2 * 3;
    EXPECT_EQ(map_byte(at), 0x40);
    EXPECT_EQ(map_byte(at + 1), 0x41);
    EXPECT_EQ(map_byte(at + 0x80), 0x50);
    EXPECT_EQ(map_byte(at + 0x81), 0x51);
    EXPECT_EQ(map_byte(0x02), 0x00) << "the next metatile, 0";
    EXPECT_EQ(map_byte(0x82), 0x10);
    EXPECT_EQ(cells::b(kMetatileMaps), metatile_of_tile(0x25));
    EXPECT_EQ(metatile_of_tile(0x25), 0x0A);
    // Metatile (row 16 + 2, column 16 + 3) of the 64 x 64 map.
    EXPECT_EQ(cells::b(kMetatileMaps + 64 * 18 + 19), metatile_of_tile(0x40));
}

// Entry (r, c) of one map is entry (63 - c, r) of the next.
TEST_F(ByteTilemapTest, TheMetatileMapsAreTheStageTurnedAQuarterAtATime) {
    for (uint32_t r = 0; r < 64; ++r)
        for (uint32_t c = 0; c < 64; ++c) {
            const uint8_t t = static_cast<uint8_t>(0x20 * (r % 8) + 2 * (c % 8));
            vram_image()[kByteTileMap + 0x100 * r + 2 * c] = t;
        }
    vram_image()[kByteTileMap] = 0x25;
    xr_build_metatile_maps();
    EXPECT_EQ(cells::b(0xB000), 0x0A);
    EXPECT_EQ(cells::b(0xC000 + 0xFC0), 0x0A) << "row 63, column 0";
    EXPECT_EQ(cells::b(0xD000 + 0xFFF), 0x0A) << "row 63, column 63";
    EXPECT_EQ(cells::b(0xE000 + 0x03F), 0x0A) << "row 0, column 63";
    for (uint32_t r = 0; r < 64; r += 7)
        for (uint32_t c = 1; c < 64; c += 5) {
            const uint8_t m = static_cast<uint8_t>(8 * (r % 8) + c % 8);
            ASSERT_EQ(cells::b(0xB000 + 64 * r + c), m);
            ASSERT_EQ(cells::b(0xC000 + 64 * (63 - c) + r), m);
            ASSERT_EQ(cells::b(0xD000 + 64 * (63 - r) + (63 - c)), m);
            ASSERT_EQ(cells::b(0xE000 + 64 * c + (63 - r)), m);
        }
}

TEST_F(ByteTilemapTest, BytePixelsTakeTheirMetatilesPaletteAndTheRestKeepsOx20) {
    for (uint32_t e = 0; e < 0x80; ++e) *rom_ptr(0, kMetatilePalettes + e, 1) = static_cast<uint8_t>(e << 1 | 0x80);
    for (uint32_t i = 0; i < 0x4000; ++i) *wram7f(i) = static_cast<uint8_t>(i % 7 == 0 ? 0x00 : 0x30 | (i & 15));
    *wram7f(0x0000) = 0x50;  // tile 0: low nibble 0, high 5
    *wram7f(0x2000) = 0x07;  // the further bytes' first: high nibble 0
    for (uint8_t stage : {3, 4}) {
        SCOPED_TRACE(testing::Message() << "stage " << int(stage));
        cells::b(0x028D) = stage;
        std::memset(vram_image(), 0, kVramImageBytes);
        xr_build_byte_tile_pixels();
        const uint8_t base = stage == 3 ? 0x00 : 0x40;
        const uint8_t palette0 = static_cast<uint8_t>((base + metatile_of_tile(0)) << 1 | 0x80);
        EXPECT_EQ(vram_image()[0], 0) << "a 0 nibble stays 0";
        EXPECT_EQ(vram_image()[1], 5 | palette0);
        // Tile 0x13 (metatile 9): source bytes 0x13 x 32 on.
        const uint32_t i = 0x13 * 32 + 1;
        const uint8_t palette = static_cast<uint8_t>((base + metatile_of_tile(0x13)) << 1 | 0x80);
        const uint8_t b = *wram7f(i);
        auto pixel = [palette](uint32_t nibble) { return nibble == 0 ? 0 : nibble | palette; };
        EXPECT_EQ(vram_image()[2 * i], pixel(b & 15u));
        EXPECT_EQ(vram_image()[2 * i + 1], pixel(b >> 4));
        EXPECT_EQ(vram_image()[2 * (i + 1) + 1], pixel(*wram7f(i + 1) >> 4));
        EXPECT_EQ(vram_image()[0x4000], 0) << "256 tiles, 0x4000 bytes";
        EXPECT_EQ(*wram7f(0xA000), 0x27);
        EXPECT_EQ(*wram7f(0xA001), 0x20) << "a 0 nibble becomes 0x20";
        EXPECT_EQ(*wram7f(0xDBFF), (*wram7f(0x3DFF) >> 4) | 0x20) << "240 rows of 32";
        EXPECT_EQ(0, std::memcmp(wram7f(0xDC00), vram_image(), 0x1800)) << "the read-back";
        EXPECT_EQ(*reg_d, 0);
        EXPECT_EQ(*ppu_reg(0x2115), 0x80);
    }
}

}  // namespace
}  // namespace morevant::test
