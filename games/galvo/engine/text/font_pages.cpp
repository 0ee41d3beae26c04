// Our font on the text layer's two pages, (768, 256) and (832, 256): 5 x 7
// letters of our own drawing, doubled in height into the left halves of the
// 16 x 16 cells (the texts step 8 pixels a letter) of their
// character codes, and on the first page also into the cells of their codes
// less 48 (the staff roll's and the tile texts' codes: "0" at cell 0; "P"
// left out, its cell 32 being the space), with "!", "-" and "." at 124, 130
// and 94, the big digits in cells 84-93 (where "T" to "Z" by character code
// would lie: those letters are at their code + 64 on that page) and the
// scores' small digits in cells 0x70-0x79 of the first page. The last three rows of cells of the
// first page (208-255) are the status display's and are left alone.
#include "games/galvo/engine/text/font_pages.h"

#include <cstring>

namespace galvo {

namespace {

constexpr int kCell = 16, kPageWords = 64, kRows = 208;
constexpr uint8_t kInk = 15, kEdge = 1;

struct Glyph {
    char c;
    uint8_t rows[7];  // bit 4 the leftmost column
};
// Our letters, drawn on a 5 x 7 grid.
constexpr Glyph kGlyphs[] = {
    {'0', {14, 17, 19, 21, 25, 17, 14}}, {'1', {4, 12, 4, 4, 4, 4, 14}},      {'2', {14, 17, 1, 2, 4, 8, 31}},
    {'3', {30, 1, 1, 14, 1, 1, 30}},     {'4', {2, 6, 10, 18, 31, 2, 2}},     {'5', {31, 16, 30, 1, 1, 17, 14}},
    {'6', {6, 8, 16, 30, 17, 17, 14}},   {'7', {31, 1, 2, 4, 8, 8, 8}},       {'8', {14, 17, 17, 14, 17, 17, 14}},
    {'9', {14, 17, 17, 15, 1, 2, 12}},   {'A', {14, 17, 17, 31, 17, 17, 17}}, {'B', {30, 17, 17, 30, 17, 17, 30}},
    {'C', {14, 17, 16, 16, 16, 17, 14}}, {'D', {28, 18, 17, 17, 17, 18, 28}}, {'E', {31, 16, 16, 30, 16, 16, 31}},
    {'F', {31, 16, 16, 30, 16, 16, 16}}, {'G', {14, 17, 16, 23, 17, 17, 15}}, {'H', {17, 17, 17, 31, 17, 17, 17}},
    {'I', {14, 4, 4, 4, 4, 4, 14}},      {'J', {7, 2, 2, 2, 2, 18, 12}},      {'K', {17, 18, 20, 24, 20, 18, 17}},
    {'L', {16, 16, 16, 16, 16, 16, 31}}, {'M', {17, 27, 21, 21, 17, 17, 17}}, {'N', {17, 17, 25, 21, 19, 17, 17}},
    {'O', {14, 17, 17, 17, 17, 17, 14}}, {'P', {30, 17, 17, 30, 16, 16, 16}}, {'Q', {14, 17, 17, 17, 21, 18, 13}},
    {'R', {30, 17, 17, 30, 20, 18, 17}}, {'S', {15, 16, 16, 14, 1, 1, 30}},   {'T', {31, 4, 4, 4, 4, 4, 4}},
    {'U', {17, 17, 17, 17, 17, 17, 14}}, {'V', {17, 17, 17, 17, 17, 10, 4}},  {'W', {17, 17, 17, 21, 21, 21, 10}},
    {'X', {17, 17, 10, 4, 10, 17, 17}},  {'Y', {17, 17, 10, 4, 4, 4, 4}},     {'Z', {31, 1, 2, 4, 8, 16, 31}},
    {'!', {4, 4, 4, 4, 4, 0, 4}},        {'-', {0, 0, 0, 31, 0, 0, 0}},       {'.', {0, 0, 0, 0, 0, 12, 12}},
    {':', {0, 12, 12, 0, 12, 12, 0}},    {'?', {14, 17, 1, 2, 4, 0, 4}},      {'/', {1, 1, 2, 4, 8, 16, 16}},
    {'\'', {4, 4, 8, 0, 0, 0, 0}},       {',', {0, 0, 0, 0, 12, 4, 8}},
};

// A glyph, doubled in height, into cell `code` of a 4-bit page image (64
// words a line).
void glyph_put(uint16_t* page, int code, const Glyph& g) {
    if (code < 0 || code >= 256 || (code / 16) * kCell >= kRows) return;
    const int x0 = (code % 16) * kCell + 1, y0 = (code / 16) * kCell + 1;
    for (int r = 0; r < 7; ++r) {
        for (int c = 0; c < 5; ++c) {
            if (!(g.rows[r] >> (4 - c) & 1)) continue;
            for (int dy = 0; dy < 2; ++dy) {
                const int x = x0 + c, y = y0 + 2 * r + dy;
                uint16_t& w = page[y * kPageWords + x / 4];
                w = uint16_t((w & ~(0xF << 4 * (x % 4))) | kInk << 4 * (x % 4));
            }
        }
    }
    // A dark edge right and below the ink, so that the letters read on any
    // picture.
    for (int y = y0; y < y0 + 15 && y < (code / 16 + 1) * kCell; ++y)
        for (int x = x0; x < x0 + 7 && x < (code % 16 + 1) * kCell; ++x) {
            auto at = [&](int px, int py) { return page[py * kPageWords + px / 4] >> 4 * (px % 4) & 0xF; };
            if (at(x, y) != 0) continue;
            const bool left = x > x0 && at(x - 1, y) == kInk, up = y > y0 && at(x, y - 1) == kInk;
            if (left || up) {
                uint16_t& w = page[y * kPageWords + x / 4];
                w = uint16_t(w | kEdge << 4 * (x % 4));
            }
        }
}

// A letter's tile code; "P" has none on the page: its cell, 32, is the
// space of the texts written by character code.
int tile_code(char c) {
    switch (c) {
    case '!': return 124;
    case '-': return 130;
    case '.': return 94;
    case 'P': return -1;
    default: return c >= '0' && c <= 'Z' ? c - 48 : -1;
    }
}

}  // namespace

void font_pages_make(uint16_t (&text_page)[kFontPageLines * 64], uint16_t (&tile_page)[kFontPageLines * 64]) {
    std::memset(text_page, 0, sizeof text_page);
    std::memset(tile_page, 0, sizeof tile_page);
    for (const Glyph& g : kGlyphs) {
        const int code = uint8_t(g.c);
        glyph_put(text_page, code, g);
        if (code >= 'A' && code <= 'Z') glyph_put(text_page, code + 32, g);  // lower case as capitals
        glyph_put(tile_page, tile_code(g.c), g);
    }
    // The tile page's cells of the character codes too, past the tile codes,
    // then the big digits (cells 84 + digit) and the small digits of the
    // scores (cells 0x70 + digit).
    for (const Glyph& g : kGlyphs) {
        if (uint8_t(g.c) >= 48) glyph_put(tile_page, tile_page_code(uint8_t(g.c)), g);
        if (g.c >= '0' && g.c <= '9') {
            glyph_put(tile_page, kBigDigitCells + (g.c - '0'), g);
            glyph_put(tile_page, kSmallDigitCells + (g.c - '0'), g);
        }
    }
}

}  // namespace galvo
