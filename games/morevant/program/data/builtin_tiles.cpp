#include "games/morevant/program/data/builtin_tiles.h"

#include <array>

namespace morevant {
namespace {

// The block's tiles as the stages show them (data/writer/stage_maps.h): the
// upper 12 rows of every block are tiles 0-255 by their place (column t % 32,
// row t / 32 of a 256 x 64 picture, its first 32 rows again, mirrored, below
// it), the ground below them tile 0x20 and kind 1's cart stretch tile 0x22.
// So the picture is a band of stone bricks (32 x 16, staggered, a mortar line
// of colour 1, each brick in one of colours 2-4 with a lit top row of 5), tile 0x20
// plain earth (colours 6-8, speckled), 0x22 the earth under a strip of grass
// (9, 10) and tile 0 blank (in the band, the places of tiles 0, 0x20 and
// 0x22 show those tiles); the stage's palette of the block's kind gives
// their colours (video_tables.h of the data writer).
uint32_t pixel_of(uint32_t t, uint32_t x, uint32_t y) {
    // Tile 0 is the air and the empty block: it stays clear, so the band's
    // first tile of each block is a gap in its bricks.
    if (t == 0) return 0;
    const uint32_t px = 8 * (t % 32) + x, py = 8 * (t / 32) + y;
    if (t == kGroundTile || t == kGroundTopTile) {
        if (t == kGroundTopTile && y < 3) return y == 0 ? 10 : 9;
        const uint32_t speck = (px * 7 + py * 13) % 19;
        return speck == 0 ? 8 : speck < 7 ? 6 : 7;
    }
    const uint32_t course = py / 16, bx = px + (course % 2) * 16;
    if (py % 16 == 15 || bx % 32 == 31) return 1;
    if (py % 16 == 0) return 5;
    const uint32_t brick = bx / 32 + 11 * course;
    return 2 + brick * 5 % 3;
}

// Tile t's 8 x 8 pixels in the planar form: row r's planes 0 and 1 at bytes
// 2r and 2r + 1, planes 2 and 3 at 16 + 2r and 17 + 2r (the leftmost pixel in
// bit 7).
void put_tile(uint8_t* tile, uint32_t t) {
    for (uint32_t r = 0; r < 8; ++r)
        for (uint32_t x = 0; x < 8; ++x) {
            const uint32_t c = pixel_of(t, x, r);
            const uint8_t bit = static_cast<uint8_t>(0x80 >> x);
            for (uint32_t plane = 0; plane < 4; ++plane)
                if ((c >> plane) & 1) tile[(plane / 2) * 16 + 2 * r + plane % 2] |= bit;
        }
}

std::array<uint8_t, kBuiltinTileBytes> build() {
    std::array<uint8_t, kBuiltinTileBytes> block{};
    for (uint32_t t = 0; t < kBuiltinTileBytes / 32; ++t) put_tile(block.data() + 32 * t, t);
    return block;
}

}  // namespace

const uint8_t* builtin_tile_block() {
    static const std::array<uint8_t, kBuiltinTileBytes> kBlock = build();
    return kBlock.data();
}

}  // namespace morevant
