// Our font on the text layer's two pages, (768, 256) and (832, 256): the
// test disc's 5 x 7 letters (tools/testdisc/pixel_font.h), ten rows high
// (their first, fourth and last rows, where the letters' strokes across lie,
// doubled) from the cell's second row, into the left halves of the 16 x 16
// cells (the texts step 8 pixels a letter) of their character codes, so that
// lines 12 pixels apart (the versus records' counts) keep a clear row
// between them, and on the first page also into the
// cells of their codes less 48 (the staff roll's and the tile texts' codes:
// "0" at cell 0; "P" left out, its cell 32 being the space), with "!", "-"
// and "." at 124, 130 and 94. The fight's status figures, the big digits in
// cells 84-93 (where "T" to "Z" by character code would lie: those letters
// are at their code + 64 on that page) and the scores' small digits in cells
// 0x70-0x79 of the first page, are drawn bold (doubled in width too, without
// the edge), as the clock and the points are read at a glance over the
// fight; the small digits and the status display's letters (cells 160-185,
// kStatusLetterCells) are one row a row high, as the score bar's two lines
// lie 10 pixels apart. The versus grid's frame and cursor cells are on the
// first page too. The last three rows of cells of the first page (208-255)
// are the status display's and are left alone.
#include "games/galvo/engine/text/font_pages.h"

#include <cstddef>
#include <cstring>
#include <vector>

#include "tools/testdisc/pixel_font.h"

namespace galvo {

namespace {

constexpr int kCell = 16, kPageWords = 64, kRows = 208;
constexpr uint8_t kInk = 15, kEdge = 1;

// The characters drawn: the digits, the capitals and the signs of our font.
constexpr char kDrawn[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ!-.:?/',";

enum class Form { kText, kBigBold, kSmallBold, kSmall };

// A glyph into cell `code` of a 4-bit page image (64 words a line) in its
// form: the texts' ten rows with a dark edge right of and below the ink; the
// bold digits (doubled in width, without the edge: the status display's
// palette row gives only the ink a colour of its own) doubled in height (the
// round clock's big digits) or one row a row (the scores' small digits); the
// status letters one row a row, with the edge.
void glyph_put(uint16_t* page, int code, char c, Form form = Form::kText) {
    if (code < 0 || code >= 256 || (code / 16) * kCell >= kRows) return;
    testdisc::GlyphPlacing placing =
        font_glyph_placing(form == Form::kBigBold, form == Form::kSmall || form == Form::kSmallBold);
    const bool bold = form == Form::kBigBold || form == Form::kSmallBold;
    placing.scale_x = bold ? 2 : 1, placing.shadow = !bold;
    const std::vector<uint8_t> cell = testdisc::pixel_glyph_cell(uint8_t(c), kCell, kCell, placing);
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x) {
            const uint8_t v = cell[size_t(y * kCell + x)];
            if (v == testdisc::kCellClear) continue;
            const int px = (code % 16) * kCell + x, py = (code / 16) * kCell + y;
            uint16_t& w = page[py * kPageWords + px / 4];
            const uint16_t index = v == testdisc::kCellInk ? kInk : kEdge;
            w = uint16_t((w & ~(0xF << 4 * (px % 4))) | index << 4 * (px % 4));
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

// A pixel of a 4-bit page image (64 words a line).
void pixel_put(uint16_t* page, int px, int py, uint16_t index) {
    uint16_t& w = page[py * kPageWords + px / 4];
    w = uint16_t((w & ~(0xF << 4 * (px % 4))) | index << 4 * (px % 4));
}

// The versus grid's cells: the frame, a cell filled with colour 1 inside an
// edge of 15 two pixels wide (four of them frame a portrait, which covers
// their inner edges and leaves the outer ones round it); the cursor, the
// outline of a box of 32 x 48 two pixels wide in colour 15 over its six
// cells, clear inside.
void grid_cells_put(uint16_t* tile_page) {
    const int fx = (kGridFrameCell % 16) * kCell, fy = (kGridFrameCell / 16) * kCell;
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x) {
            const bool edge = x < 2 || y < 2 || x >= kCell - 2 || y >= kCell - 2;
            pixel_put(tile_page, fx + x, fy + y, edge ? kInk : kEdge);
        }
    // Cell 132 + i lies at column i % 2, row 2 - i / 2 of the box from its top
    // (the text layer's y grows upward).
    for (int i = 0; i < 6; ++i) {
        const int code = kGridCursorCells + i;
        const int cx = (code % 16) * kCell, cy = (code / 16) * kCell;
        for (int y = 0; y < kCell; ++y)
            for (int x = 0; x < kCell; ++x) {
                const int bx = kCell * (i % 2) + x, by = kCell * (2 - i / 2) + y;
                if (bx < 2 || by < 2 || bx >= 2 * kCell - 2 || by >= 3 * kCell - 2) pixel_put(tile_page, cx + x, cy + y, kInk);
            }
    }
}

}  // namespace

void font_pages_make(uint16_t (&text_page)[kFontPageLines * 64], uint16_t (&tile_page)[kFontPageLines * 64]) {
    std::memset(text_page, 0, sizeof text_page);
    std::memset(tile_page, 0, sizeof tile_page);
    for (const char* p = kDrawn; *p != 0; ++p) {
        const char c = *p;
        const int code = uint8_t(c);
        glyph_put(text_page, code, c);
        if (code >= 'A' && code <= 'Z') glyph_put(text_page, code + 32, c);  // lower case as capitals
        glyph_put(tile_page, tile_code(c), c);
    }
    // The tile page's cells of the character codes too, past the tile codes,
    // then the big digits (cells 84 + digit) and the small digits of the
    // scores (cells 0x70 + digit).
    for (const char* p = kDrawn; *p != 0; ++p) {
        const char c = *p;
        if (uint8_t(c) >= 48) glyph_put(tile_page, tile_page_code(uint8_t(c)), c);
        if (c >= '0' && c <= '9') {
            glyph_put(tile_page, kBigDigitCells + (c - '0'), c, Form::kBigBold);
            glyph_put(tile_page, kSmallDigitCells + (c - '0'), c, Form::kSmallBold);
        }
        if (c >= 'A' && c <= 'Z') glyph_put(tile_page, kStatusLetterCells + (c - 'A'), c, Form::kSmall);
    }
    grid_cells_put(tile_page);
}

}  // namespace galvo
