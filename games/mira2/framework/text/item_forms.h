// How our text data writes its items (printing.h gives the layouts): an
// 8-bit item's bytes from its place, attribute and text; a 16-bit item's head
// word; the glyph codes of the big and tall characters, as the glyph table
// lists them (a big glyph g takes g, g + 1, g + 16 and g + 17; a tall glyph g
// and g + 16).
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace mira2 {

// x, y, the attribute in two bytes, then the text's characters ('/' a new
// line, '@' the end) without the string's terminating zero.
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

// A 16-bit item's first word: x in the low byte, y in the high one.
constexpr uint16_t text_head(int x, int y) { return static_cast<uint16_t>((x & 0xFF) | (y & 0xFF) << 8); }

constexpr uint16_t big_digit(int d) { return static_cast<uint16_t>(d < 8 ? 512 + 2 * d : 544 + 2 * (d - 8)); }
constexpr uint16_t big_letter(int n) {
    return static_cast<uint16_t>(n < 6 ? 548 + 2 * n : n < 14 ? 576 + 2 * (n - 6) : n < 22 ? 608 + 2 * (n - 14) : 640 + 2 * (n - 22));
}
constexpr uint16_t tall_digit(int d) { return static_cast<uint16_t>(d == 0 ? 711 : 671 + d); }
constexpr uint16_t tall_letter(int n) {
    return static_cast<uint16_t>(n < 7 ? 681 + n : n < 23 ? 704 + (n - 7) : 736 + (n - 23));
}
// A letter A-Z or a digit.
constexpr uint16_t big_char(char c) { return c >= 'A' && c <= 'Z' ? big_letter(c - 'A') : big_digit(c - '0'); }
constexpr uint16_t tall_char(char c) { return c >= 'A' && c <= 'Z' ? tall_letter(c - 'A') : tall_digit(c - '0'); }

}  // namespace mira2
