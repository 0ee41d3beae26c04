// Our font's pages: a letter's cell by character code on the text page, by
// tile code and character code on the tile page (where "T" to "Z" give way
// to the big digits), the big and small digits (bold),
// the space empty, the glyphs
// within the left half of their cells (texts step 8 pixels), the status
// display's rows left out.
#include <gtest/gtest.h>

#include <memory>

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

// Cell `bold` of page a is cell `plain` of page b with every column of ink
// doubled: the status figures are drawn bold.
bool bold_of(const Page& a, int bold, const Page& b, int plain) {
    for (int y = 0; y < 16; ++y)
        for (int c = 0; c < 5; ++c) {
            const bool ink = pixel(b, (plain % 16) * 16 + 1 + c, (plain / 16) * 16 + y) == 15;
            for (int k = 0; k < 2; ++k)
                if ((pixel(a, (bold % 16) * 16 + 1 + 2 * c + k, (bold / 16) * 16 + y) == 15) != ink) return false;
        }
    return ink_in_cell(a, bold) == 2 * ink_in_cell(b, plain);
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
    // The scores' small digits: cell 0x70 + d holds digit d, bold.
    for (int d = 0; d < 10; ++d) EXPECT_TRUE(bold_of(tile_page, 0x70 + d, text_page, '0' + d)) << d;
}

// The round clock, the tallies and the continue digit write a digit as code
// 84 + digit on the tile page (bold), where the letters "T" to "Z" of the texts
// written by character code would lie: the digits hold those cells and the
// letters move to their code + 64, where every such text writes them.
TEST(FontPages, TheBigDigitsHoldCellsEightyFourOnAndTheLettersTToZLieAtTheirCodePlusSixtyFour) {
    struct Pages {
        Page text, tile;
    };
    auto pages = std::make_unique<Pages>();
    font_pages_make(pages->text, pages->tile);
    for (int d = 0; d < 10; ++d) EXPECT_TRUE(bold_of(pages->tile, 84 + d, pages->text, '0' + d)) << d;
    for (char c = 'A'; c <= 'Z'; ++c) {
        const int cell = tile_page_code(uint8_t(c));
        EXPECT_EQ(cell, c >= 'T' ? c + 64 : c) << c;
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
