#include "games/mira2/framework/text/text_items.h"

#include <array>
#include <cstddef>

#include "games/mira2/framework/text/item_forms.h"

namespace mira2 {

namespace {

constexpr std::array<uint16_t, 112> make_glyph_table() {
    std::array<uint16_t, 112> t{};
    const char* labels[10] = {"01ST", "02ND", "03RD", "04TH", "05TH", "06TH", "07TH", "08TH", "09TH", "10TH"};
    for (int p = 0; p < 10; ++p)
        for (int k = 0; k < 4; ++k) t[static_cast<size_t>(4 * p + k)] = big_char(labels[p][k]);
    for (int d = 0; d < 10; ++d) t[static_cast<size_t>(kGlyphBigDigits + d)] = big_digit(d);
    for (int n = 0; n < 26; ++n) t[static_cast<size_t>(kGlyphBigLetters + n)] = big_letter(n);
    for (int d = 0; d < 10; ++d) t[static_cast<size_t>(kGlyphTallDigits + d)] = tall_digit(d);
    for (int n = 0; n < 26; ++n) t[static_cast<size_t>(kGlyphTallLetters + n)] = tall_letter(n);
    return t;
}

// The gauge's bar glyph (a full cell of the bar colour).
constexpr uint16_t kBarGlyph = 127;

constexpr std::array<uint16_t, 18> gauge(int length) {
    std::array<uint16_t, 18> g{};
    g[0] = text_head(0, 0);
    g[1] = 0;
    for (int i = 0; i < 15; ++i) g[static_cast<size_t>(2 + i)] = i < length ? kBarGlyph : 32;
    g[17] = 0x4040;
    return g;
}
constexpr std::array<uint16_t, 18> kGauges[5] = {gauge(3), gauge(6), gauge(9), gauge(12), gauge(15)};

// One spare cell that no item written on screen contains.
constexpr std::array<uint16_t, 2> kSpare = {0x2F2F, 0x4040};

}  // namespace

const std::array<uint16_t, 112> glyph_table = make_glyph_table();

const uint16_t* const gauge_items[5] = {kGauges[0].data(), kGauges[1].data(), kGauges[2].data(), kGauges[3].data(),
                                        kGauges[4].data()};

bool is_gauge_item(const void* item) {
    for (const uint16_t* g : gauge_items)
        if (item == g) return true;
    return false;
}

// Per item: (x, y) in planes 0, 1 and 2. Planes 0 and 1 draw the stage's x up
// the screen and keep their text inside the masks; plane 2 runs its lines
// down the screen.
const TextPosition text_positions[] = {
    {kGauges[0].data(), {39, 8, 39, 6, 46, 10}},
    {kGauges[1].data(), {39, 8, 39, 6, 46, 10}},
    {kGauges[2].data(), {39, 8, 39, 6, 46, 10}},
    {kGauges[3].data(), {39, 8, 39, 6, 46, 10}},
    {kGauges[4].data(), {39, 8, 39, 6, 46, 10}},
};
const int text_position_count = sizeof text_positions / sizeof text_positions[0];

// The twelve entries of the table; none of the items the game shows has a
// cell left out, so each names the spare cell and never matches.
const uint16_t* const hidden_cells[] = {
    &kSpare[0], &kSpare[0], &kSpare[0], &kSpare[0], &kSpare[0], &kSpare[0],
    &kSpare[0], &kSpare[0], &kSpare[0], &kSpare[0], &kSpare[0], &kSpare[0],
};
const int hidden_cell_count = sizeof hidden_cells / sizeof hidden_cells[0];

const int8_t* text_pos_lookup(const void* item) {
    for (int i = 0; i < text_position_count; ++i)
        if (text_positions[i].item == item) return text_positions[i].position;
    return nullptr;
}

int32_t text16_is_hidden(const uint16_t* cell, int32_t plane) {
    if (plane != 0 && plane != 1) return 0;
    for (int i = 0; i < hidden_cell_count; ++i)
        if (hidden_cells[i] == cell) return 1;
    return 0;
}

}  // namespace mira2
