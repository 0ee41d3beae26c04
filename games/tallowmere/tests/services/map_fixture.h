// The stage map for the map tests: layer 2's map cleared and cells given an
// attribute at a position, the cell found as the stage map's description
// places it (page = depth bits 8-9, row = depth bits 4-7, column = X bits
// 4-9; offset 0x3000 - page x 0x1000 + 0x3C - row x 4 + column x 64).
#pragma once
#include <cstring>

#include "games/tallowmere/program/machine/m68k_machine.h"

namespace tallowmere {

inline void map_clear() { std::memset(image_ptr(kImageScroll2Map), 0, kTileMapBytes); }

inline void map_attribute_put(uint16_t x, uint16_t depth, uint8_t attribute) {
    const uint32_t page = (depth >> 8) & 3, row = (depth >> 4) & 15, column = (x >> 4) & 63;
    const uint32_t offset = 0x3000 - page * 0x1000 + 0x3C - row * 4 + column * 64;
    image_ptr(kImageScroll2Map + offset)[3] = static_cast<uint8_t>(attribute << 2);
}

}  // namespace tallowmere
