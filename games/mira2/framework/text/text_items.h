// The game's text data (constant data of our own): the glyph table of big and
// tall characters, the five gauge items, the position table and the
// hidden-cell table, with their lookups (printing.h).
#pragma once
#include <array>
#include <cstdint>

#include "games/mira2/framework/text/printing.h"

namespace mira2 {

// 0-39 the place labels of the high-score table (four big glyphs each), 40-49
// the big digits, 50-75 the big letters A-Z, 76-85 the tall digits, 86-111
// the tall letters A-Z.
extern const std::array<uint16_t, 112> glyph_table;
constexpr int kGlyphBigDigits = 40, kGlyphBigLetters = 50, kGlyphTallDigits = 76, kGlyphTallLetters = 86;

// A bar of 15 cells in five lengths: gauge_items[k] fills 3 (k + 1) cells.
extern const uint16_t* const gauge_items[5];
bool is_gauge_item(const void* item);

extern const TextPosition text_positions[];
extern const int text_position_count;

extern const uint16_t* const hidden_cells[];
extern const int hidden_cell_count;

}  // namespace mira2
