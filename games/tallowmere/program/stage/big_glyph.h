// The large 2x2 glyphs of the stage screens (digits and the blank 612) and
// the shared cell writers of the stage's displays.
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

// The host address of a text-layer cell by its A5 displacement (0x20000 and
// up: past the reach of the 16-bit cells).
uint32_t text_cell_address(uint32_t a5_displacement);

// A word-text record at a host address drawn with `writer` (A4 = the record),
// registers kept as the writers keep them.
void record_draw(const uint16_t* record, void (*writer)());

}  // namespace tallowmere
