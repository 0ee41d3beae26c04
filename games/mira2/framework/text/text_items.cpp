#include "games/mira2/framework/text/text_items.h"

#include <array>
#include <cstddef>

namespace mira2 {

namespace {

// Glyph codes of the big and tall characters (a big glyph g takes g, g + 1,
// g + 16 and g + 17; a tall glyph g and g + 16).
constexpr uint16_t big_digit(int d) { return static_cast<uint16_t>(d < 8 ? 512 + 2 * d : 544 + 2 * (d - 8)); }
constexpr uint16_t big_letter(int n) {
    return static_cast<uint16_t>(n < 6 ? 548 + 2 * n : n < 14 ? 576 + 2 * (n - 6) : n < 22 ? 608 + 2 * (n - 14) : 640 + 2 * (n - 22));
}
constexpr uint16_t tall_digit(int d) { return static_cast<uint16_t>(d == 0 ? 711 : 671 + d); }
constexpr uint16_t tall_letter(int n) {
    return static_cast<uint16_t>(n < 7 ? 681 + n : n < 23 ? 704 + (n - 7) : 736 + (n - 23));
}
constexpr uint16_t big_char(char c) { return c >= 'A' && c <= 'Z' ? big_letter(c - 'A') : big_digit(c - '0'); }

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

constexpr uint16_t head(int x, int y) { return static_cast<uint16_t>((x & 0xFF) | (y & 0xFF) << 8); }

// The gauge's bar glyph (a full cell of the bar colour).
constexpr uint16_t kBarGlyph = 127;

constexpr std::array<uint16_t, 18> gauge(int length) {
    std::array<uint16_t, 18> g{};
    g[0] = head(0, 0);
    g[1] = 0;
    for (int i = 0; i < 15; ++i) g[static_cast<size_t>(2 + i)] = i < length ? kBarGlyph : 32;
    g[17] = 0x4040;
    return g;
}
constexpr std::array<uint16_t, 18> kGauges[5] = {gauge(3), gauge(6), gauge(9), gauge(12), gauge(15)};

template <size_t N>
constexpr std::array<uint8_t, N + 3> item8(int x, int y, uint16_t attribute, const char (&text)[N]) {
    std::array<uint8_t, N + 3> a{};
    a[0] = static_cast<uint8_t>(x);
    a[1] = static_cast<uint8_t>(y);
    a[2] = static_cast<uint8_t>(attribute & 0xFF);
    a[3] = static_cast<uint8_t>(attribute >> 8);
    for (size_t i = 0; i + 1 < N; ++i) a[4 + i] = static_cast<uint8_t>(text[i]);
    return a;
}

constexpr auto kHeading = item8(0, 0, 1, "MIRA2 TEST CARD@");
constexpr auto kLines = item8(20, 3, 2, "SPRITES  PLANES/TEXT  PALETTES@");
// A typed item: x, y, attribute, the wait word (4 frames), the characters.
constexpr std::array<uint8_t, 16> kTyped = {18, 3, 3, 0, 4, 0, 'M', 'O', 'D', 'E', 'S', ' ', '0', '-', '2', '@'};

// "STAGE 1" in tall letters, a double line break, "READY".
constexpr std::array<uint16_t, 17> kCaption = {
    head(16, 12), 4,
    tall_letter('S' - 'A'), tall_letter('T' - 'A'), tall_letter('A' - 'A'), tall_letter('G' - 'A'),
    tall_letter('E' - 'A'), 32, tall_digit(1), 0x2F2F, 0x2F2F,
    tall_letter('R' - 'A'), tall_letter('E' - 'A'), tall_letter('A' - 'A'), tall_letter('D' - 'A'),
    tall_letter('Y' - 'A'), 0x4040};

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

const uint8_t* const item_card_heading = kHeading.data();
const uint8_t* const item_card_lines = kLines.data();
const uint16_t* const item_card_caption = kCaption.data();
const uint8_t* const item_card_typed = kTyped.data();

// Per item: (x, y) in planes 0, 1 and 2. Planes 0 and 1 draw the stage's x up
// the screen and keep their text inside the masks; plane 2 runs its lines
// down the screen.
const TextPosition text_positions[] = {
    {kHeading.data(), {38, 4, 38, 2, 44, 2}},
    {kGauges[0].data(), {39, 8, 39, 6, 46, 10}},
    {kGauges[1].data(), {39, 8, 39, 6, 46, 10}},
    {kGauges[2].data(), {39, 8, 39, 6, 46, 10}},
    {kGauges[3].data(), {39, 8, 39, 6, 46, 10}},
    {kGauges[4].data(), {39, 8, 39, 6, 46, 10}},
};
const int text_position_count = sizeof text_positions / sizeof text_positions[0];

// The caption's second break of its double line break; the other entries
// name the spare cell and never match.
const uint16_t* const hidden_cells[] = {
    &kCaption[10], &kSpare[0], &kSpare[0], &kSpare[0], &kSpare[0], &kSpare[0], &kSpare[0],
    &kSpare[0],    &kSpare[0], &kSpare[0], &kSpare[0], &kSpare[0],
};
const int hidden_cell_count = sizeof hidden_cells / sizeof hidden_cells[0];

}  // namespace mira2
