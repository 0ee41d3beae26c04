// Our own 8 x 8 letter shapes for the codes 0x20-0x60 (ASCII from the space to
// the underline, and 0x60 the circled C), drawn 5 x 7 in the cell's top left
// part with a clear column and row on the right and at the bottom. The tile
// sheet shows the game's texts with them. The port's font, which draws the
// notice lines under the title on three rows in a row (and the start prompt),
// has them six rows high with a clear row above and below, so that lines on
// neighbouring rows stand apart even in a picture scaled with smoothing.
#pragma once
#include <cstdint>

namespace fennimor {

constexpr int kGlyphFirst = 0x20;
constexpr int kGlyphLast = 0x60;

// Row `row` (0-7) of the code's shape, bit 7 the leftmost pixel; 0 for codes
// without a shape.
uint8_t glyph_row(int code, int row);
// The same for the port's font: the shape in cell rows 1-6.
uint8_t font_glyph_row(int code, int row);

}  // namespace fennimor
