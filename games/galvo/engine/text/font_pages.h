// Our font on the text layer's pages: the character codes' cells of the
// page at (832, 256), and the page at (768, 256) with both the tile codes
// (a letter's code less 48, but for "P", whose cell is the space; "!", "-"
// and "." at 124, 130 and 94), the
// character codes from 48 on (but "T" to "Z", below), the big digits of the
// round clock, the tallies and the continue digit (cells 84 + digit) and the
// scores' small digits (cells 0x70 + digit). Rows 208-255 of the second stay
// the status display's.
#pragma once
#include <cstdint>

namespace galvo {

constexpr int kFontPageLines = 208;
// The pages' places in video memory: the text page's, the tile page's.
constexpr int16_t kTextPageX = 832, kTilePageX = 768, kFontPagesY = 256;
// One page's image: kFontPageLines lines of 64 16-bit words (256 4-bit pixels).
constexpr uint32_t kFontPageBytes = kFontPageLines * 64 * 2;
// The first cell of the small digits on the page at (768, 256).
constexpr int kSmallDigitCells = 0x70;
// The first cell of the big digits on the page at (768, 256): the round
// clock's, the tallies' and the continue digit's codes are 84 + digit.
constexpr int kBigDigitCells = 84;

// A character's cell on the page at (768, 256) for the texts written there
// by character code: the code itself, but for "T" to "Z", whose codes are
// cells of the big digits: their code + 64 (cells 148-154).
constexpr uint8_t tile_page_code(uint8_t c) { return c >= 'T' && c <= 'Z' ? uint8_t(c + 64) : c; }

// `text` in the cells of tile_page_code, into `out` (at most `size` - 1
// characters and a 0).
inline void tile_page_text(const char* text, char* out, int size) {
    int n = 0;
    for (; text[n] != 0 && n < size - 1; ++n) out[n] = char(tile_page_code(uint8_t(text[n])));
    out[n] = 0;
}

// The two pages' 4-bit images (64 words a line), `text_page` for (832, 256)
// and `tile_page` for (768, 256).
void font_pages_make(uint16_t (&text_page)[kFontPageLines * 64], uint16_t (&tile_page)[kFontPageLines * 64]);
// Both pages into video memory.
void font_pages_upload();

}  // namespace galvo
