#include "games/morevant/data/writer/text_font.h"

#include <array>
#include <cstring>

#include "games/morevant/data/status_font.h"
#include "games/morevant/data/tim_images.h"
#include "games/morevant/data/writer/rom_writes.h"

namespace morevant::writer {

namespace {

// Five columns by seven rows a glyph, '#' set.
struct Glyph {
    char c;
    const char* rows[7];
};
constexpr Glyph kGlyphs[] = {
    {'-', {".....", ".....", ".....", "#####", ".....", ".....", "....."}},
    {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
    {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {'3', {"####.", "....#", "....#", ".###.", "....#", "....#", "####."}},
    {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {'6', {".###.", "#....", "#....", "####.", "#...#", "#...#", ".###."}},
    {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
    {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    {'9', {".###.", "#...#", "#...#", ".####", "....#", "....#", ".###."}},
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}},
    {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'I', {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'J', {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."}},
    {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {'N', {"#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"}},
    {'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
    {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
    {'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
    {':', {".....", "..#..", "..#..", ".....", "..#..", "..#..", "....."}},
    {'>', {"#....", ".#...", "..#..", "...#.", "..#..", ".#...", "#...."}},
};

using Rows = std::array<uint8_t, 8>;

std::array<Rows, 128> build() {
    std::array<Rows, 128> table{};
    for (const Glyph& g : kGlyphs) {
        Rows& rows = table[static_cast<uint8_t>(g.c)];
        // One blank column on the left, the seven rows from the top.
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 5; ++x)
                if (g.rows[y][x] == '#') rows[y] |= static_cast<uint8_t>(0x40 >> x);
    }
    return table;
}

// The menu's letters: the lower-case shapes of our menus' pictures, with one
// blank column on the left as the capitals have.
std::array<Rows, 26> build_menu_letters() {
    std::array<Rows, 26> table{};
    for (char c = 'a'; c <= 'z'; ++c) {
        const uint8_t* shape = glyph_shape(c);
        for (int y = 0; y < 7; ++y) table[static_cast<size_t>(c - 'a')][y] = static_cast<uint8_t>(shape[y] << 2);
    }
    return table;
}

// A tile's rows into bank 05: bytes 2y and 2y + 1 take the colour's planes.
void put_tile(std::vector<uint8_t>& image, uint32_t at, const uint8_t* rows, const char* who) {
    for (uint32_t y = 0; y < 8; ++y) {
        if (rows[y] == 0) continue;
        for (uint32_t plane = 0; plane < 2; ++plane)
            if ((kTextFontColour >> plane) & 1) rom_claim8(image, kTextFontBank, at + 2 * y + plane, rows[y], who);
    }
}

}  // namespace

const uint8_t* menu_letter_rows(char ch) {
    static const std::array<Rows, 26> kTable = build_menu_letters();
    static const Rows kNone{};
    return ch >= 'a' && ch <= 'z' ? kTable[static_cast<size_t>(ch - 'a')].data() : kNone.data();
}

const uint8_t* text_font_rows(char c) {
    static const std::array<Rows, 128> kTable = build();
    static const Rows kNone{};
    const auto code = static_cast<uint8_t>(c);
    return code < 128 ? kTable[code].data() : kNone.data();
}

// Each glyph row's two planes (bytes 2y and 2y + 1) take the colour's bits;
// the space stays all zero, as the bank's free bytes are.
void put_text_font(std::vector<uint8_t>& image) {
    for (uint8_t c = 0; c < 128; ++c) put_tile(image, text_font_tile_at(c), text_font_rows(static_cast<char>(c)), "text font");
    for (char c = 'a'; c <= 'z'; ++c)
        put_tile(image, kTextFontAt + kTextFontTileBytes * menu_letter_tile(c), menu_letter_rows(c), "title menu's letters");
}

// The status strip's glyphs: character c's tile at $05:A800 + 16 c, the
// glyph of c (for the digits' characters 0-9, of '0'-'9'; for kStatusE of
// 'E') in the letter
// colour on the cell colour, a blank cell for a character without one.
const uint8_t* status_glyph_rows(uint8_t c) {
    if (c == kStatusE) return text_font_rows('E');
    return text_font_rows(static_cast<char>(c < 10 ? '0' + c : c));
}

void put_status_font(std::vector<uint8_t>& image) {
    for (uint8_t c = 0; c < kStatusFontCharacters; ++c) {
        const uint8_t* rows = status_glyph_rows(c);
        const uint32_t at = kStatusFontAt + kStatusFontTileBytes * c;
        for (uint32_t y = 0; y < 8; ++y)
            for (uint32_t plane = 0; plane < 2; ++plane) {
                uint8_t bits = 0;
                if ((kStatusLetterColour >> plane) & 1) bits |= rows[y];
                if ((kStatusCellColour >> plane) & 1) bits |= static_cast<uint8_t>(~rows[y]);
                rom_claim8(image, kStatusFontBank, at + 2 * y + plane, bits, "status font");
            }
    }
}

}  // namespace morevant::writer
