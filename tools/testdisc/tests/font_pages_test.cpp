// The test disc's font pages: page 0's printable characters and Latin letters
// and page 1's button symbols and arrows can be read, each inside the box the
// shell's glyph metrics give its cell, and no two alike; a cell without a
// glyph shows the outline of its box.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "shell/graphics/text/font_metrics.h"
#include "tools/testdisc/disc_font.h"

namespace {

// The lit pixels of a page-0 cell, as one row-major 16 x 16 picture.
std::vector<uint32_t> cell_picture(const std::vector<uint32_t>& page, int cell) {
    std::vector<uint32_t> out;
    const int u = (cell % 16) * 16, v = (cell / 16) * 16;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) out.push_back(page[size_t(v + y) * 256 + size_t(u + x)]);
    return out;
}

TEST(FontPages, PrintableCharactersAreDistinctLettersInsideTheirBoxes) {
    const std::vector<uint32_t> page = testdisc::font_pixels(0);
    ASSERT_EQ(page.size(), 256u * 256u);
    std::set<std::vector<uint32_t>> seen;
    for (int ch = '!'; ch <= '~'; ++ch) {
        SCOPED_TRACE(std::string(1, static_cast<char>(ch)));
        const int cell = ch - 31;
        const GlyphMetric& g = kFontPage0[static_cast<size_t>(cell)];
        const std::vector<uint32_t> pic = cell_picture(page, cell);
        int lit = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                if (pic[size_t(y) * 16 + size_t(x)] == 0) continue;
                ++lit;
                EXPECT_LT(x, g.width - 1) << "inside the width, the last column left as the gap";
                EXPECT_LT(y, g.height);
            }
        EXPECT_GT(lit, 0) << "the character has ink";
        EXPECT_LT(lit, (g.width - 1) * g.height) << "a letter, not a filled box";
        EXPECT_TRUE(seen.insert(pic).second) << "no two characters look alike";
    }
}

TEST(FontPages, LettersHaveTheirShapes) {
    const std::vector<uint32_t> page = testdisc::font_pixels(0);
    auto ink = [&](char ch, int x0, int x1, int y0, int y1) {
        const std::vector<uint32_t> pic = cell_picture(page, ch - 31);
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += pic[size_t(y) * 16 + size_t(x)] >= 8;
        return n;
    };
    // "O" is open in its middle, "I" and "l" are narrower than "W", "_" lies
    // under the baseline's letters and "-" in the middle.
    EXPECT_EQ(ink('O', 5, 7, 6, 8), 0);
    EXPECT_LT(ink('I', 0, 16, 0, 16), ink('W', 0, 16, 0, 16));
    EXPECT_EQ(ink('-', 0, 16, 0, 4), 0);
    EXPECT_GT(ink('-', 0, 16, 6, 10), 0);
}

TEST(FontPages, EveryGlyphStaysInsideItsBox) {
    // On both pages every lit pixel lies in its cell's w - 1 columns and h
    // rows; cells without metrics (page 1 from cell 13) stay clear.
    for (int page = 0; page < 2; ++page) {
        const std::vector<uint32_t> pixels = testdisc::font_pixels(page);
        const auto& metrics = page == 0 ? kFontPage0 : kFontPage1;
        const int cells = page == 0 ? 256 : 16;
        for (int cell = 0; cell < cells; ++cell) {
            SCOPED_TRACE("page " + std::to_string(page) + " cell " + std::to_string(cell));
            const GlyphMetric& g = metrics[static_cast<size_t>(cell)];
            const std::vector<uint32_t> pic = cell_picture(pixels, cell);
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x)
                    if (pic[size_t(y) * 16 + size_t(x)] != 0) {
                        ASSERT_LT(x, g.width - 1);
                        ASSERT_LT(y, g.height);
                    }
        }
    }
}

TEST(FontPages, SpaceIsBlankAndCellZeroIsAFrame) {
    const std::vector<uint32_t> page0 = testdisc::font_pixels(0);
    // The space (cell 1) is never drawn.
    for (const uint32_t p : cell_picture(page0, 1)) EXPECT_EQ(p, 0u);
    // Cell 0 (8 x 10) has no character: the outline of its 7 x 10 box.
    const std::vector<uint32_t> pic = cell_picture(page0, 0);
    EXPECT_EQ(pic[0], 15u);
    EXPECT_EQ(pic[9 * 16 + 6], 15u);
    EXPECT_EQ(pic[5 * 16 + 3], 0u) << "hollow";
    EXPECT_EQ(pic[10 * 16 + 6], 0u) << "below the box";
}

// How much ink a cell holds in a part of its 16 x 16 picture.
int ink_in(const std::vector<uint32_t>& pic, int x0, int x1, int y0, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += pic[size_t(y) * 16 + size_t(x)] >= 8;
    return n;
}

TEST(FontPages, PageOneShowsTheButtonSymbolsAndArrows) {
    const std::vector<uint32_t> page1 = testdisc::font_pixels(1);
    ASSERT_EQ(page1.size(), 256u * 16u);
    std::set<std::vector<uint32_t>> seen;
    for (int cell = 0; cell < 13; ++cell) {
        SCOPED_TRACE(cell);
        const GlyphMetric& g = kFontPage1[static_cast<size_t>(cell)];
        const std::vector<uint32_t> pic = cell_picture(page1, cell);
        const int lit = ink_in(pic, 0, 16, 0, 16);
        EXPECT_GT(lit, 0) << "the symbol has ink";
        EXPECT_LT(lit, (g.width - 1) * g.height) << "a symbol, not a filled box";
        EXPECT_TRUE(seen.insert(pic).second) << "no two symbols look alike";
    }
    auto cell = [&](int c) { return cell_picture(page1, c); };
    // The circle (0) is open in its middle, the cross (1) meets there.
    EXPECT_EQ(ink_in(cell(0), 4, 7, 6, 9), 0);
    EXPECT_GT(ink_in(cell(1), 4, 6, 6, 9), 0);
    // The up arrow (7) is wide at its top, the down arrow (8) at its bottom;
    // the left arrow (9) at its left, the right arrow (10) at its right.
    EXPECT_GT(ink_in(cell(7), 0, 15, 0, 6), ink_in(cell(7), 0, 15, 10, 16));
    EXPECT_GT(ink_in(cell(8), 0, 15, 10, 16), ink_in(cell(8), 0, 15, 0, 6));
    EXPECT_GT(ink_in(cell(9), 0, 5, 0, 16), ink_in(cell(9), 10, 15, 0, 16));
    EXPECT_GT(ink_in(cell(10), 10, 15, 0, 16), ink_in(cell(10), 0, 5, 0, 16));
}

TEST(FontPages, UpperCellsAreLatinLettersOrFrames) {
    const std::vector<uint32_t> page0 = testdisc::font_pixels(0);
    std::set<std::vector<uint32_t>> letters;
    for (int cell = 96; cell < 256; ++cell) {
        const int code = cell + 31;
        SCOPED_TRACE(code);
        const GlyphMetric& g = kFontPage0[static_cast<size_t>(cell)];
        const int w = g.width - 1, h = g.height;
        const std::vector<uint32_t> pic = cell_picture(page0, cell);
        const int lit = ink_in(pic, 0, 16, 0, 16);
        const bool frame = ink_in(pic, 1, w - 1, 1, h - 1) == 0 && lit == 2 * w + 2 * h - 4;
        // The control codes 127-159 and the no-break space have no glyph.
        if (code < 160 || code == 160) {
            EXPECT_TRUE(frame);
            continue;
        }
        EXPECT_FALSE(frame);
        EXPECT_GT(lit, 0);
        EXPECT_LT(lit, w * h) << "a letter, not a filled box";
        EXPECT_TRUE(letters.insert(pic).second) << "no two letters look alike";
    }
}

TEST(FontPages, WithoutLettersEveryGlyphIsItsFilledBox) {
    for (int page = 0; page < 2; ++page) {
        const std::vector<uint32_t> pixels = testdisc::font_pixels(page, false);
        const auto& metrics = page == 0 ? kFontPage0 : kFontPage1;
        for (const int cell : {0, 2, 34, 100, 255}) {
            if (page == 1 && cell > 12) continue;
            SCOPED_TRACE(cell);
            const GlyphMetric& g = metrics[static_cast<size_t>(cell)];
            EXPECT_EQ(ink_in(cell_picture(pixels, cell), 0, 16, 0, 16), (g.width - 1) * g.height);
        }
    }
}

}  // namespace
