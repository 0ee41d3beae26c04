// Our letters in the object data's 8 x 8 cells, at the glyph codes MIRA2's
// texts write (framework/text/text_planes.h, framework/text/text_items.cpp): the small
// digits 0-15 (hexadecimal), the printable characters at their own codes
// (code 125 the times sign, 127 the gauges' full bar cell), the big digits
// and letters (2 x 2 cells: g, g + 1 above, g + 16, g + 17 below), the tall
// digits and letters (g above g + 16), the tall full stop, end and back marks
// of the initials entry (743, 745, 746; 751 blank), the staff roll's full
// stop (671), the title's logo (800-807 above 816-823), the title's backdrop
// (896 on, ../../framework/screens/title_art.h), the players' life bars
// (1024 on, ../../objects/players/life_bar.h) and the stage select's big
// numbers (three cells wide, 1856 on). The letters' face is colour 15 and
// their shadow colour 14 (the text palettes' colours 0 and 1).
#pragma once
#include <array>
#include <cstdint>
#include <map>

namespace mira2::writer {

constexpr uint8_t kGlyphFace = 15, kGlyphShadow = 14;

// A cell's 64 colour numbers, rows of 8.
using GlyphCell = std::array<uint8_t, 64>;

// The cells of our letters by glyph code (0-4095; page 25 + code / 1024).
const std::map<int, GlyphCell>& glyph_cells();

// The codes of the big and tall characters.
constexpr int big_digit_code(int d) { return d < 8 ? 512 + 2 * d : 544 + 2 * (d - 8); }
constexpr int big_letter_code(int n) {
    return n < 6 ? 548 + 2 * n : n < 14 ? 576 + 2 * (n - 6) : n < 22 ? 608 + 2 * (n - 14) : 640 + 2 * (n - 22);
}
constexpr int tall_digit_code(int d) { return d == 0 ? 711 : 671 + d; }
constexpr int tall_letter_code(int n) { return n < 7 ? 681 + n : n < 23 ? 704 + (n - 7) : 736 + (n - 23); }
// The stage select's number of stage r (0-6), its three cells above.
constexpr int stage_number_code(int r) { return 3 * r + 1873 - (r < 5 ? 17 : 0); }

}  // namespace mira2::writer
