// The built-in tile block's pictures as the stages' layers show them, read
// back from its planar bytes (row r's planes 0 and 1 at bytes 2r and 2r + 1,
// planes 2 and 3 at 16 + 2r and 17 + 2r, the leftmost pixel in bit 7): tile
// 0, the air and the empty block, is clear; the ground tile 0x20 is earth
// (colours 6-8); tile 0x22 is the same earth under three rows of grass (10
// over 9); the band's tiles are stone bricks (colours 1-5) whose mortar
// (colour 1) runs along every 16th row of the 256 x 64 picture the band's
// tiles make by their place (column t mod 32, row t / 32).
#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "games/morevant/program/data/builtin_tiles.h"

namespace morevant::test {
namespace {

// The stages' ground tile and the grass stretch's (the data writer's maps).
constexpr uint32_t kEarth = 0x20, kGrass = 0x22;

uint32_t tile_pixel(uint32_t t, uint32_t x, uint32_t y) {
    const uint8_t* tile = builtin_tile_block() + 32 * t;
    const uint8_t bit = static_cast<uint8_t>(0x80 >> x);
    uint32_t c = 0;
    for (uint32_t plane = 0; plane < 4; ++plane)
        if (tile[(plane / 2) * 16 + 2 * y + plane % 2] & bit) c |= 1u << plane;
    return c;
}

std::set<uint32_t> colours_of(uint32_t t, uint32_t first_row, uint32_t end_row) {
    std::set<uint32_t> seen;
    for (uint32_t y = first_row; y < end_row; ++y)
        for (uint32_t x = 0; x < 8; ++x) seen.insert(tile_pixel(t, x, y));
    return seen;
}

TEST(MorevantBuiltinTiles, TheAirIsClearTheGroundEarthAndGrass) {
    struct Case {
        uint32_t tile, first_row, end_row;
        std::set<uint32_t> colours;
        const char* what;
    };
    const Case cases[] = {
        {0, 0, 8, {0}, "tile 0 is clear"},
        {kEarth, 0, 8, {6, 7, 8}, "the ground's earth, its three colours"},
        {kGrass, 0, 1, {10}, "the grass's lit top row"},
        {kGrass, 1, 3, {9}, "the grass"},
        {kGrass, 3, 8, {6, 7, 8}, "the earth under it"},
    };
    for (const Case& c : cases) EXPECT_EQ(colours_of(c.tile, c.first_row, c.end_row), c.colours) << c.what;
}

TEST(MorevantBuiltinTiles, TheBandIsStoneBricksWithTheirMortarLines) {
    std::set<uint32_t> seen;
    for (uint32_t t = 1; t < kBuiltinTileBytes / 32; ++t) {
        if (t == kEarth || t == kGrass) continue;
        for (uint32_t y = 0; y < 8; ++y)
            for (uint32_t x = 0; x < 8; ++x) {
                const uint32_t c = tile_pixel(t, x, y);
                ASSERT_GE(c, 1u) << "tile " << t << " is stone everywhere";
                ASSERT_LE(c, 5u) << "tile " << t;
                seen.insert(c);
                // The picture's row 8 (t / 32) + y: every 16th is mortar.
                if ((8 * (t / 32) + y) % 16 == 15) ASSERT_EQ(c, 1u) << "tile " << t << " row " << y;
            }
    }
    EXPECT_EQ(seen, (std::set<uint32_t>{1, 2, 3, 4, 5})) << "mortar, three stones and their lit top";
}

}  // namespace
}  // namespace morevant::test
