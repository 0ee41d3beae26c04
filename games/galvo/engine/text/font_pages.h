// Our font on the text layer's pages: the character codes' cells of the
// page at (832, 256), and the page at (768, 256) with both the tile codes
// (a letter's code less 48, but for "P", whose cell is the space; "!", "-"
// and "." at 124, 130 and 94), the
// character codes from 48 on and the scores' small digits (cells 0x70 +
// digit). Rows 208-255 of the second stay the status display's.
#pragma once
#include <cstdint>

namespace galvo {

constexpr int kFontPageLines = 208;
// The first cell of the small digits on the page at (768, 256).
constexpr int kSmallDigitCells = 0x70;

// The two pages' 4-bit images (64 words a line), `text_page` for (832, 256)
// and `tile_page` for (768, 256).
void font_pages_make(uint16_t (&text_page)[kFontPageLines * 64], uint16_t (&tile_page)[kFontPageLines * 64]);
// Both pages into video memory.
void font_pages_upload();

}  // namespace galvo
