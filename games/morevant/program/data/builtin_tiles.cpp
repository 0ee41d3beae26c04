#include "games/morevant/program/data/builtin_tiles.h"

#include <array>

namespace morevant {
namespace {

// Tile t's 8 x 8 pixels in the planar form: row r's planes 0 and 1 at bytes
// 2r and 2r + 1, planes 2 and 3 at 16 + 2r and 17 + 2r (the leftmost pixel in
// bit 7).
void put_tile(uint8_t* tile, uint32_t t) {
    const uint32_t colour = t % 15 + 1;
    for (uint32_t r = 0; r < 8; ++r)
        for (uint32_t x = 0; x < 8; ++x) {
            const bool frame = r == 0 || r == 7 || x == 0 || x == 7;
            const bool cross = (x == 3 || r == 3) && ((t >> (x / 2 % 4)) & 1);
            const uint32_t c = frame ? colour : cross ? 15 - colour % 15 : 0;
            const uint8_t bit = static_cast<uint8_t>(0x80 >> x);
            for (uint32_t plane = 0; plane < 4; ++plane)
                if ((c >> plane) & 1) tile[(plane / 2) * 16 + 2 * r + plane % 2] |= bit;
        }
}

std::array<uint8_t, kBuiltinTileBytes> build() {
    std::array<uint8_t, kBuiltinTileBytes> block{};
    for (uint32_t t = 1; t < kBuiltinTileBytes / 32; ++t) put_tile(block.data() + 32 * t, t);
    return block;
}

}  // namespace

const uint8_t* builtin_tile_block() {
    static const std::array<uint8_t, kBuiltinTileBytes> kBlock = build();
    return kBlock.data();
}

}  // namespace morevant
