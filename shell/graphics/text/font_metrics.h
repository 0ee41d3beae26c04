// Glyph metrics of the two bitmap-font pages. Each page is a texture of
// 16 x 16-pixel cells, 16 to a row; cell c has its corner at
// ((c mod 16) x 16, (c / 16) x 16) and its glyph covers width x height pixels
// from there. Page 0 is the text font (ASCII character ch is cell ch - 31),
// page 1 holds 13 symbols. The font images on the disc are drawn to these
// sizes, so the tables and the images go together.
//
// The tables are constant data in this header so that the disc generator,
// which draws the font images, uses the very same numbers.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

struct GlyphMetric {
    int32_t width;
    int32_t height;
};

constexpr int32_t kFontPages = 2;
constexpr int32_t kFontCells = 256;
constexpr int32_t kFontCellSize = 16;
constexpr int32_t kFontCellsPerRow = 16;
// The first and last character the text font has a glyph for (space is 32
// and is never drawn as a glyph).
constexpr int kFontFirstChar = 32, kFontLastChar = 126;

namespace font_detail {

// Widths of the ASCII cells 1-95 (characters 32-126), in character order.
inline constexpr uint8_t kAsciiWidth[95] = {
    //  sp  !  "  #   $   %   &  '  (  )  *   +  ,  -  .  /
    8, 3, 6, 12, 10, 14, 12, 3, 5, 5, 9, 10, 3, 7, 3, 8,
    //  0-9
    10, 10, 10, 10, 10, 10, 10, 10, 10, 10,
    //  :  ;  <   =   >   ?   @
    3, 3, 9, 10, 9, 9, 14,
    //  A-Z (I narrow, M and W wide)
    12, 12, 12, 12, 12, 12, 12, 12, 4, 10, 12, 11, 14, 12, 12, 12, 12, 12, 12, 12, 12, 12, 16, 12, 12, 12,
    //  [  \  ]  ^   _
    5, 8, 5, 9, 16,
    //  `  a-z (i and l narrow, j 5, m and w wide)
    4, 9, 9, 9, 9, 9, 7, 9, 9, 4, 5, 9, 4, 13, 9, 9, 9, 9, 7, 9, 7, 9, 9, 13, 9, 9, 9,
    //  {  |  }  ~
    6, 3, 6, 11,
};

// Heights of the same cells: 15 for letters, digits and most signs; the
// short signs are lower, the underscore fills its cell.
constexpr int32_t ascii_height(int ch) {
    switch (ch) {
        case ' ': return 10;
        case '\'': case '"': case '`': return 6;
        case '-': return 9;
        case '=': case '~': case '+': case '*': return 12;
        case '_': return 16;
        default: return 15;
    }
}

constexpr std::array<GlyphMetric, kFontCells> make_page0() {
    std::array<GlyphMetric, kFontCells> t{};
    t[0] = {8, 10};
    for (int ch = kFontFirstChar; ch <= kFontLastChar; ++ch)
        t[ch - 31] = {kAsciiWidth[ch - kFontFirstChar], ascii_height(ch)};
    // Cells 96 up hold the font's further symbols: 11-16 wide, 13-16 high.
    for (int c = 96; c < kFontCells; ++c) t[c] = {11 + (c * 5) % 6, 13 + (c * 3) % 4};
    return t;
}

constexpr std::array<GlyphMetric, kFontCells> make_page1() {
    constexpr GlyphMetric kSymbols[13] = {{12, 16}, {11, 15}, {12, 16}, {12, 14}, {12, 15}, {12, 14}, {8, 16},
                                          {16, 16}, {16, 16}, {16, 16}, {16, 16}, {11, 8},  {13, 14}};
    std::array<GlyphMetric, kFontCells> t{};
    for (int c = 0; c < 13; ++c) t[c] = kSymbols[c];
    return t;
}

}  // namespace font_detail

inline constexpr std::array<GlyphMetric, kFontCells> kFontPage0 = font_detail::make_page0();
inline constexpr std::array<GlyphMetric, kFontCells> kFontPage1 = font_detail::make_page1();

// The metrics of a cell, or null for a page other than 0 and 1 or a cell
// outside 0-255.
const GlyphMetric* font_glyph_metrics(int32_t page, int32_t cell);
