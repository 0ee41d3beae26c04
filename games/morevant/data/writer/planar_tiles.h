// The picture processor's 4-bit tiles as our graphics writers lay them into
// the program image: 32 bytes a tile; row y's planes 0 and 1 are bytes 2y and
// 2y + 1, planes 2 and 3 bytes 16 + 2y and 17 + 2y, bit 7 the leftmost pixel.
#pragma once
#include <cstdint>
#include <vector>

#include "games/morevant/data/writer/rom_writes.h"

namespace morevant::writer {

constexpr uint32_t kPlanarTileBytes = 32;

// Row y (0-7) of the tile at `tile_at` in `bank`, its eight colour indices
// (0-15, the leftmost first) claimed plane byte by plane byte (a byte of 0
// is left as it is, for `who`).
inline void claim_planar_row(std::vector<uint8_t>& image, uint32_t bank, uint32_t tile_at, uint32_t y,
                             const uint8_t (&colours)[8], const char* who) {
    uint8_t planes[4] = {};
    for (uint32_t x = 0; x < 8; ++x)
        for (uint32_t p = 0; p < 4; ++p)
            if ((colours[x] >> p) & 1) planes[p] |= static_cast<uint8_t>(0x80 >> x);
    const uint32_t places[4] = {2 * y, 2 * y + 1, 16 + 2 * y, 17 + 2 * y};
    for (uint32_t p = 0; p < 4; ++p)
        if (planes[p] != 0) rom_claim8(image, bank, tile_at + places[p], planes[p], who);
}

}  // namespace morevant::writer
