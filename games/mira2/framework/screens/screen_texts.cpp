#include "games/mira2/framework/screens/screen_texts.h"

#include "games/mira2/framework/screens/title_art.h"

#include <array>
#include <cstddef>

namespace mira2 {

namespace {

constexpr uint16_t head16(int x, int y) { return static_cast<uint16_t>((x & 0xFF) | (y & 0xFF) << 8); }

// Where the title's texts lie: in the columns that the title's line offsets
// draw 8 pixels apart (the logo's two lines must meet), each line within the
// picture's columns that every display shows (rows 3 to 28 of a column);
// from the top: the backdrop (kBackdropColumn), the logo, the start prompt
// (the fades'), the notice.
constexpr uint8_t kNotice[] = {8, 6, 1, 0, 'M', 'A', 'D', 'E', ' ', 'F', 'O', 'R', ' ', 'T', 'H', 'I', 'S',
                               ' ', 'P', 'R', 'O', 'J', 'E', 'C', 'T', '@'};

// The logo: two lines of glyphs of the logo's picture (glyphs 800 on), in
// the glow's palette 12, which comes up once the logo is printed.
constexpr uint16_t kLogo[] = {head16(21, 12), 12,  800, 801, 802, 803, 804, 805, 806, 807,
                              0x2F2F,         816, 817, 818, 819, 820, 821, 822, 823, 0x4040};

constexpr std::array<std::array<uint16_t, 16>, 16> make_rows() {
    std::array<std::array<uint16_t, 16>, 16> rows{};
    // Row k: brightness k, the colours growing from dark blue to white.
    for (int k = 0; k < 16; ++k)
        for (int c = 0; c < 16; ++c) {
            const int level = (c * k) / 15;
            rows[static_cast<size_t>(k)][static_cast<size_t>(c)] =
                static_cast<uint16_t>(k << 12 | level << 8 | level << 4 | (level > 7 ? level : 8));
        }
    return rows;
}

constexpr TitleCellTable make_cells() {
    TitleCellTable t{};
    static_assert(kBackdropLines == kTitleBackdropLines && kBackdropCells == kTitleBackdropCells);
    for (int line = 0; line < kBackdropLines; ++line)
        for (int cell = 0; cell < kBackdropCells; ++cell)
            t.backdrop[line][cell] = {title_backdrop_glyph(line, cell), kBackdropPalettes[line]};
    // The emblem in plane B's palette 4, which the title brings up.
    for (int line = 0; line < kEmblemLines; ++line)
        for (int cell = 0; cell < kEmblemCells; ++cell) t.emblem[line][cell] = {emblem_tile(line, cell), 4};
    return t;
}

}  // namespace

const uint8_t* const legal_notice = kNotice;
const uint16_t* const title_logo = kLogo;
// Above the table's first row (high_score_screen.cpp).
const uint16_t high_score_heading[] = {head16(40, 12), 1, 'B', 'E', 'S', 'T', ' ', 'T', 'E', 'N', 0x4040};

const std::array<std::array<uint16_t, 16>, 16> title_palette_rows = make_rows();

const TitleCellTable title_cells = make_cells();

}  // namespace mira2
