// The title and high-score screens' constant data (our own): their text
// items, the title's palette-animation rows and its cell table (the backdrop
// copied into the text planes, the emblem copied into scroll-plane map B).
#pragma once
#include <array>
#include <cstdint>

namespace mira2 {

// The legal notice (8-bit item), the title logo and the high-score heading
// (16-bit items); the press-start prompt is the fades' (fades.h).
extern const uint8_t* const legal_notice;
extern const uint16_t* const title_logo;
extern const uint16_t high_score_heading[];

// Sixteen rows of 16 colours: row k is palette 11 of banks 0 and 1 at step k
// of the logo's light-up.
extern const std::array<std::array<uint16_t, 16>, 16> title_palette_rows;

// A cell of the title's tables: a glyph word and an attribute word.
struct TitleCell {
    uint16_t glyph;
    uint16_t attribute;
};
constexpr int kBackdropLines = 12, kBackdropCells = 28;
constexpr int kEmblemLines = 8, kEmblemCells = 8;
struct TitleCellTable {
    TitleCell backdrop[kBackdropLines][kBackdropCells];
    TitleCell emblem[kEmblemLines][kEmblemCells];
};
extern const TitleCellTable title_cells;

// Where the backdrop's first line starts in the text planes (column, row):
// line k lies k columns before it. The twelve lines take the columns that
// the title's line offsets draw 6 pixels apart, at the picture's top.
constexpr int kBackdropColumn = 39, kBackdropRow = 2;

}  // namespace mira2
