// Our font's pages: a letter's cell by character code on the text page, by
// tile code and character code on the tile page (where "T" to "Z" give way
// to the big digits), the big and small digits (bold), the status display's
// letters, the space empty, the glyphs within the left half of their cells
// (texts step 8 pixels) and the texts' glyphs ten rows high, the status
// display's rows left out.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "games/galvo/engine/text/font_pages.h"

namespace galvo {
namespace {

using Page = uint16_t[kFontPageLines * 64];

int pixel(const Page& p, int x, int y) { return p[y * 64 + x / 4] >> 4 * (x % 4) & 0xF; }
int ink_in_cell(const Page& p, int code, int x_from = 0, int x_to = 16) {
    int n = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = x_from; x < x_to; ++x) n += pixel(p, (code % 16) * 16 + x, (code / 16) * 16 + y) == 15;
    return n;
}
bool same_cell(const Page& a, int ca, const Page& b, int cb) {
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (pixel(a, (ca % 16) * 16 + x, (ca / 16) * 16 + y) != pixel(b, (cb % 16) * 16 + x, (cb / 16) * 16 + y))
                return false;
    return true;
}

// The rows of cell `code` of a page that hold ink: the first and the count.
struct Rows {
    int first = -1, count = 0;
};
Rows ink_rows(const Page& p, int code) {
    Rows r;
    for (int y = 0; y < 16; ++y) {
        bool ink = false;
        for (int x = 0; x < 16; ++x) ink = ink || pixel(p, (code % 16) * 16 + x, (code / 16) * 16 + y) == 15;
        if (ink && r.first < 0) r.first = y;
        if (ink) r.count = y - r.first + 1;
    }
    return r;
}

// Cell `bold` of page a holds character c from (1, 1) with every column of
// ink doubled and each of its seven rows `scale_y` rows high: the status
// figures are drawn bold, the clock's doubled in height, the scores' one row
// a row.
bool bold_of(const Page& a, int bold, char c, int scale_y) {
    testdisc::GlyphPlacing p;
    p.x0 = 1, p.y0 = 1, p.scale_x = 2, p.scale_y = scale_y;
    const std::vector<uint8_t> want = testdisc::pixel_glyph_cell(uint8_t(c), 16, 16, p);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if ((pixel(a, (bold % 16) * 16 + x, (bold / 16) * 16 + y) == 15) !=
                (want[size_t(16 * y + x)] == testdisc::kCellInk))
                return false;
    return true;
}

TEST(FontPages, LettersLieInTheirCellsOnBothPages) {
    struct Pages {
        Page text, tile;
    };
    auto pages = std::make_unique<Pages>();
    Page& text_page = pages->text;
    Page& tile_page = pages->tile;
    font_pages_make(text_page, tile_page);
    for (char c : {'A', 'Z', '0', '9', 'M', '!', '-', '.'}) {
        EXPECT_GT(ink_in_cell(text_page, c), 5) << c;
        EXPECT_EQ(ink_in_cell(text_page, c, 8, 16), 0) << c << ": within the cell's left half";
    }
    EXPECT_EQ(ink_in_cell(text_page, ' '), 0);
    EXPECT_TRUE(same_cell(text_page, 'a', text_page, 'A')) << "lower case as capitals";
    // The tile page: the letter's code less 48, and its character code.
    EXPECT_TRUE(same_cell(tile_page, 'A' - 48, text_page, 'A'));
    EXPECT_TRUE(same_cell(tile_page, 'Q' - 48, text_page, 'Q'));
    EXPECT_EQ(ink_in_cell(tile_page, ' '), 0) << "the space stays empty (no tile \"P\")";
    EXPECT_TRUE(same_cell(tile_page, 'A', text_page, 'A'));
    EXPECT_TRUE(same_cell(tile_page, 124, text_page, '!'));
    EXPECT_TRUE(same_cell(tile_page, 130, text_page, '-'));
    EXPECT_TRUE(same_cell(tile_page, 94, text_page, '.'));
    EXPECT_FALSE(same_cell(text_page, 'A', text_page, 'B'));
    // The scores' small digits: cell 0x70 + d holds digit d, bold, seven
    // rows high.
    for (int d = 0; d < 10; ++d) EXPECT_TRUE(bold_of(tile_page, 0x70 + d, char('0' + d), 1)) << d;
}

// The texts' letters are ten rows high from the cell's second row, so lines
// 12 pixels apart keep a clear row (and the edge) between them; the status
// display's letters (cells 160 on, "A" to "Z") are seven, as its two lines
// lie 10 pixels apart.
TEST(FontPages, TextLettersAreTenRowsHighAndTheStatusLettersSeven) {
    struct Pages {
        Page text, tile;
    };
    auto pages = std::make_unique<Pages>();
    font_pages_make(pages->text, pages->tile);
    for (char c : {'A', 'E', 'W', '0', '8'}) {
        const Rows r = ink_rows(pages->text, c), t = ink_rows(pages->tile, tile_page_code(uint8_t(c)));
        EXPECT_EQ(r.first, 1) << c;
        EXPECT_EQ(r.count, 10) << c;
        EXPECT_EQ(t.first, 1) << c << " on the tile page";
        EXPECT_EQ(t.count, 10) << c << " on the tile page";
    }
    for (char c = 'A'; c <= 'Z'; ++c) {
        const Rows r = ink_rows(pages->tile, status_letter_code(uint8_t(c)));
        EXPECT_EQ(r.first, 1) << c;
        EXPECT_EQ(r.count, 7) << c;
    }
    EXPECT_EQ(status_letter_code('A'), 160);
    EXPECT_EQ(status_letter_code('Z'), 185);
}

// The round clock, the tallies and the continue digit write a digit as code
// 84 + digit on the tile page (bold), where the letters "T" to "Z" of the texts
// written by character code would lie, and the versus grid's frames are code
// 80, "P"'s: the digits and the frame hold those cells and the letters move to
// their code + 64, where every such text writes them.
TEST(FontPages, TheBigDigitsAndTheGridsFrameHoldTheirCellsAndTheLettersPAndTToZLieAtTheirCodePlusSixtyFour) {
    struct Pages {
        Page text, tile;
    };
    auto pages = std::make_unique<Pages>();
    font_pages_make(pages->text, pages->tile);
    for (int d = 0; d < 10; ++d) EXPECT_TRUE(bold_of(pages->tile, 84 + d, char('0' + d), 2)) << d;
    for (char c = 'A'; c <= 'Z'; ++c) {
        const int cell = tile_page_code(uint8_t(c));
        EXPECT_EQ(cell, c == 'P' || c >= 'T' ? c + 64 : c) << c;
        EXPECT_NE(cell, 80) << c << ": not on the grid's frame";
        EXPECT_TRUE(same_cell(pages->tile, cell, pages->text, c)) << c;
        EXPECT_FALSE(cell >= 84 && cell < 94) << c << ": not on a big digit";
        EXPECT_FALSE(cell >= 0x70 && cell < 0x7A) << c << ": not on a small digit";
    }
    for (char c : {'0', '9', ':', '?', ' ', '!'}) EXPECT_EQ(tile_page_code(uint8_t(c)), uint8_t(c)) << c;
    char out[8];
    tile_page_text("TESSARO", out, int(sizeof out));
    EXPECT_EQ(uint8_t(out[0]), 'T' + 64);
    EXPECT_EQ(out[1], 'E');
    EXPECT_EQ(out[7], 0);
}

}  // namespace
}  // namespace galvo
