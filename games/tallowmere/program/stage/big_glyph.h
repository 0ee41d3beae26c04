// The large 2x2 glyphs of the stage screens: the digits and the blank 612.
#pragma once
#include <cstdint>

namespace tallowmere {

// First tiles of the large digits 0-9, and the blank 2x2 glyph.
constexpr uint16_t kLargeDigits[10] = {576, 578, 580, 582, 584, 586, 588, 590, 608, 610};
constexpr uint16_t kLargeBlank = 612;

// D2 = first tile, D3 = attribute, A2 = cell: tile D2 at A2 and D2 + 16 in the
// cell below, D2 + 1 and D2 + 17 in the next column, each as the code
// (tile - 0x4000) with attribute D3; A2 ends two columns on.
void big_glyph_put();

// The same from host values at a cell address (A5 displacement of plane 1 and
// up): the cell address after the glyph.
uint32_t big_glyph_at(uint32_t cell, uint16_t tile, uint16_t attribute);

}  // namespace tallowmere
