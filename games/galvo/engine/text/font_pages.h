// Our font on the text layer's pages: the character codes' cells of the
// page at (832, 256), and the page at (768, 256) with both the tile codes
// (a letter's code less 48, but for "P", whose cell is the space; "!", "-"
// and "." at 124, 130 and 94), the
// character codes from 48 on (but "P" and "T" to "Z", below), the big digits
// of the round clock, the tallies and the continue digit (cells 84 + digit),
// the scores' small digits (cells 0x70 + digit) and the versus grid's frame
// and cursor. Rows 208-255 of the second stay the status display's.
#pragma once
#include <cstdint>

#include "tools/testdisc/pixel_font.h"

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

// The first cell of the status display's letters on the page at (768, 256):
// "A" to "Z" one row a row high (the top score's initials, its caption, the
// side labels).
constexpr int kStatusLetterCells = 160;
constexpr uint16_t status_letter_code(uint8_t c) {
    return c >= 'A' && c <= 'Z' ? uint16_t(kStatusLetterCells + (c - 'A')) : c;
}

// Where the font puts a letter in its 16 x 16 cell (before the width and the
// edge of its form): from (1, 1), ten rows high, its rows across doubled (the
// texts'), doubled in height (`big`: the round clock's digits) or one row a
// row (`small`: the score bar's digits and letters).
constexpr testdisc::GlyphPlacing font_glyph_placing(bool big, bool small) {
    testdisc::GlyphPlacing p;
    p.x0 = 1, p.y0 = 1;
    if (big) {
        p.scale_y = 2;
    } else if (!small) {
        const int rows[7] = {2, 1, 1, 2, 1, 1, 2};
        for (int i = 0; i < 7; ++i) p.row_heights[i] = rows[i];
    }
    return p;
}

// The versus grid's cells on the page at (768, 256): the portraits' frame
// (code 80, four to a portrait) and the cursor's 2 x 3 cells (132-137, from
// its lower left across and up: the cursor's box of 32 x 48).
constexpr int kGridFrameCell = 80, kGridCursorCells = 132;

// A character's cell on the page at (768, 256) for the texts written there
// by character code: the code itself, but for "P", whose code is the grid's
// frame, and "T" to "Z", whose codes are cells of the big digits: their code
// + 64 (cells 144 and 148-154).
constexpr uint8_t tile_page_code(uint8_t c) { return c == 'P' || (c >= 'T' && c <= 'Z') ? uint8_t(c + 64) : c; }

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
