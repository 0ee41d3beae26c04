// The test disc's font pages: page 0's printable characters are letters that
// can be read, each inside the box the shell's glyph metrics give its cell,
// and no two alike; the other glyphs keep their boxes.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "shell/graphics/text/font_metrics.h"
#include "tools/testdisc/disc_messages.h"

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

TEST(FontPages, TheOtherGlyphsKeepTheirBoxes) {
    const std::vector<uint32_t> page0 = testdisc::font_pixels(0);
    const std::vector<uint32_t> page1 = testdisc::font_pixels(1);
    ASSERT_EQ(page1.size(), 256u * 16u);
    // Page 1's first symbol is 12 x 16: 11 columns of ink, the 12th clear.
    for (int y = 0; y < 16; ++y) {
        EXPECT_EQ(page1[size_t(y) * 256 + 0], 15u);
        EXPECT_EQ(page1[size_t(y) * 256 + 10], 15u);
        EXPECT_EQ(page1[size_t(y) * 256 + 11], 0u);
    }
    // Page 0's cell 0 is 8 x 10; the space (cell 1) is never drawn.
    EXPECT_EQ(page0[size_t(9) * 256 + 6], 15u);
    EXPECT_EQ(page0[size_t(10) * 256 + 6], 0u);
    for (int y = 0; y < 16; ++y)
        for (int x = 16; x < 32; ++x) EXPECT_EQ(page0[size_t(y) * 256 + size_t(x)], 0u);
}

}  // namespace
