// Our 5 x 7 letters for the modules' cell fonts (the 8 x 8 cells of their
// text layers, and larger cells by whole multiples): the printable ASCII
// characters, the lower-case letters drawn as capitals, and the times sign.
#pragma once
#include <cstdint>
#include <vector>

namespace testdisc {

constexpr int kPixelGlyphWidth = 5, kPixelGlyphHeight = 7;
constexpr uint32_t kTimesSign = 0xD7;

struct PixelGlyph {
    uint8_t rows[kPixelGlyphHeight];  // bit 4 the leftmost column
};

// The glyph of a character, or null (the space and the characters we have
// not drawn).
const PixelGlyph* pixel_glyph(uint32_t code);

// Cell values of pixel_glyph_cell.
enum : uint8_t { kCellClear = 0, kCellInk = 1, kCellShadow = 2 };

// A cell of `width` x `height` pixels (rows of `width`) showing the glyph of
// `code` from (x0, y0), each of its pixels `scale_x` by `scale_y`; with
// `shadow`, the clear pixels right of and below the ink take kCellShadow, so
// that the letter reads on any picture. Ink outside the cell is cut. A code
// without a glyph gives a clear cell.
struct GlyphPlacing {
    int x0 = 0, y0 = 0;
    int scale_x = 1, scale_y = 1;
    bool shadow = false;
};
std::vector<uint8_t> pixel_glyph_cell(uint32_t code, int width, int height, const GlyphPlacing& placing);

}  // namespace testdisc
