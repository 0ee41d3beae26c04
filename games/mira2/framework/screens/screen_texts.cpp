#include "games/mira2/framework/screens/screen_texts.h"

#include <array>
#include <cstddef>

namespace mira2 {

namespace {

constexpr uint16_t head16(int x, int y) { return static_cast<uint16_t>((x & 0xFF) | (y & 0xFF) << 8); }

constexpr uint8_t kNotice[] = {4, 24, 1, 0, 'A', 'N', ' ', 'O', 'W', 'N', ' ', 'W', 'O', 'R', 'K',
                               ' ', 'O', 'F', ' ', 'T', 'H', 'I', 'S', ' ', 'P', 'R', 'O', 'J', 'E',
                               'C', 'T', '@'};

// The logo: two lines of glyphs of the logo's picture (glyphs 800 on).
constexpr uint16_t kLogo[] = {head16(26, 8), 5,   800, 801, 802, 803, 804, 805, 806, 807,
                              0x2F2F,        816, 817, 818, 819, 820, 821, 822, 823, 0x4040};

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
    for (int line = 0; line < kBackdropLines; ++line)
        for (int cell = 0; cell < kBackdropCells; ++cell)
            t.backdrop[line][cell] = {static_cast<uint16_t>(896 + (line * kBackdropCells + cell) % 128),
                                      static_cast<uint16_t>(6 + line % 2)};
    for (int line = 0; line < kEmblemLines; ++line)
        for (int cell = 0; cell < kEmblemCells; ++cell)
            t.emblem[line][cell] = {static_cast<uint16_t>(1 + line * kEmblemCells + cell), 12};
    return t;
}

}  // namespace

const uint8_t* const legal_notice = kNotice;
const uint16_t* const title_logo = kLogo;
const uint16_t high_score_heading[] = {head16(44, 9), 1, 'B', 'E', 'S', 'T', ' ', 'T', 'E', 'N', 0x4040};

const std::array<std::array<uint16_t, 16>, 16> title_palette_rows = make_rows();

const TitleCellTable title_cells = make_cells();

}  // namespace mira2
