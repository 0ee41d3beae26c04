// Our 5 x 7 letters for the modules' cell fonts (the 8 x 8 cells of their
// text layers, and larger cells by whole multiples): the printable ASCII
// characters, the lower-case letters drawn as capitals, and the times sign.
// Header only: the data writers draw them onto the disc, and a program whose
// font pages are made in memory (GALVO's) draws them there.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace testdisc {

constexpr int kPixelGlyphWidth = 5, kPixelGlyphHeight = 7;
constexpr uint32_t kTimesSign = 0xD7;

struct PixelGlyph {
    uint8_t rows[kPixelGlyphHeight];  // bit 4 the leftmost column
};

// Cell values of pixel_glyph_cell.
enum : uint8_t { kCellClear = 0, kCellInk = 1, kCellShadow = 2 };

// Where a glyph goes in its cell: from (x0, y0), each of its pixels
// `scale_x` by `scale_y`; with `shadow`, the clear pixels right of and below
// the ink take kCellShadow, so that the letter reads on any picture.
// `row_heights`, when any is set, gives each of the seven rows its own height
// in place of `scale_y` (a letter taller than its rows but shorter than
// doubled). With `six_rows` the letter is six rows high: the seven less a
// blank row at its top or bottom, else less the first row that repeats the
// next (else the second), so that lines of letters on neighbouring cell rows
// keep a clear row between them.
struct GlyphPlacing {
    int x0 = 0, y0 = 0;
    int scale_x = 1, scale_y = 1;
    bool shadow = false;
    bool six_rows = false;
    int row_heights[7] = {};
};

struct PixelEntry {
    uint32_t code;
    PixelGlyph glyph;
};

// Our letters, drawn on a 5 x 7 grid.
inline constexpr PixelEntry kPixelGlyphs[] = {
    {'0', {{14, 17, 19, 21, 25, 17, 14}}}, {'1', {{4, 12, 4, 4, 4, 4, 14}}},      {'2', {{14, 17, 1, 2, 4, 8, 31}}},
    {'3', {{30, 1, 1, 14, 1, 1, 30}}},     {'4', {{2, 6, 10, 18, 31, 2, 2}}},     {'5', {{31, 16, 30, 1, 1, 17, 14}}},
    {'6', {{6, 8, 16, 30, 17, 17, 14}}},   {'7', {{31, 1, 2, 4, 8, 8, 8}}},       {'8', {{14, 17, 17, 14, 17, 17, 14}}},
    {'9', {{14, 17, 17, 15, 1, 2, 12}}},   {'A', {{14, 17, 17, 31, 17, 17, 17}}}, {'B', {{30, 17, 17, 30, 17, 17, 30}}},
    {'C', {{14, 17, 16, 16, 16, 17, 14}}}, {'D', {{28, 18, 17, 17, 17, 18, 28}}}, {'E', {{31, 16, 16, 30, 16, 16, 31}}},
    {'F', {{31, 16, 16, 30, 16, 16, 16}}}, {'G', {{14, 17, 16, 23, 17, 17, 15}}}, {'H', {{17, 17, 17, 31, 17, 17, 17}}},
    {'I', {{14, 4, 4, 4, 4, 4, 14}}},      {'J', {{7, 2, 2, 2, 2, 18, 12}}},      {'K', {{17, 18, 20, 24, 20, 18, 17}}},
    {'L', {{16, 16, 16, 16, 16, 16, 31}}}, {'M', {{17, 27, 21, 21, 17, 17, 17}}}, {'N', {{17, 17, 25, 21, 19, 17, 17}}},
    {'O', {{14, 17, 17, 17, 17, 17, 14}}}, {'P', {{30, 17, 17, 30, 16, 16, 16}}}, {'Q', {{14, 17, 17, 17, 21, 18, 13}}},
    {'R', {{30, 17, 17, 30, 20, 18, 17}}}, {'S', {{15, 16, 16, 14, 1, 1, 30}}},   {'T', {{31, 4, 4, 4, 4, 4, 4}}},
    {'U', {{17, 17, 17, 17, 17, 17, 14}}}, {'V', {{17, 17, 17, 17, 17, 10, 4}}},  {'W', {{17, 17, 17, 21, 21, 21, 10}}},
    {'X', {{17, 17, 10, 4, 10, 17, 17}}},  {'Y', {{17, 17, 10, 4, 4, 4, 4}}},     {'Z', {{31, 1, 2, 4, 8, 16, 31}}},
    {'!', {{4, 4, 4, 4, 4, 0, 4}}},        {'-', {{0, 0, 0, 31, 0, 0, 0}}},       {'.', {{0, 0, 0, 0, 0, 12, 12}}},
    {':', {{0, 12, 12, 0, 12, 12, 0}}},    {'?', {{14, 17, 1, 2, 4, 0, 4}}},      {'/', {{1, 1, 2, 4, 8, 16, 16}}},
    {'\'', {{4, 4, 8, 0, 0, 0, 0}}},       {',', {{0, 0, 0, 0, 12, 4, 8}}},       {'"', {{10, 10, 0, 0, 0, 0, 0}}},
    {'#', {{10, 10, 31, 10, 31, 10, 10}}}, {'$', {{4, 15, 20, 14, 5, 30, 4}}},    {'%', {{24, 25, 2, 4, 8, 19, 3}}},
    {'&', {{12, 18, 20, 8, 21, 18, 13}}},  {'(', {{2, 4, 8, 8, 8, 4, 2}}},        {')', {{8, 4, 2, 2, 2, 4, 8}}},
    {'*', {{0, 4, 21, 14, 21, 4, 0}}},     {'+', {{0, 4, 4, 31, 4, 4, 0}}},       {';', {{0, 12, 12, 0, 12, 4, 8}}},
    {'<', {{2, 4, 8, 16, 8, 4, 2}}},       {'=', {{0, 0, 31, 0, 31, 0, 0}}},      {'>', {{8, 4, 2, 1, 2, 4, 8}}},
    {'@', {{14, 17, 1, 13, 21, 21, 14}}},  {'[', {{14, 8, 8, 8, 8, 8, 14}}},      {']', {{14, 2, 2, 2, 2, 2, 14}}},
    {'\\', {{16, 16, 8, 4, 2, 1, 1}}},     {'^', {{4, 10, 17, 0, 0, 0, 0}}},      {'_', {{0, 0, 0, 0, 0, 0, 31}}},
    {'`', {{8, 4, 2, 0, 0, 0, 0}}},        {'{', {{2, 4, 4, 8, 4, 4, 2}}},        {'|', {{4, 4, 4, 4, 4, 4, 4}}},
    {'}', {{8, 4, 4, 2, 4, 4, 8}}},        {'~', {{0, 0, 8, 21, 2, 0, 0}}},       {kTimesSign, {{0, 17, 10, 4, 10, 17, 0}}},
};

// The glyph of a character, or null (the space and the characters we have
// not drawn).
inline const PixelGlyph* pixel_glyph(uint32_t code) {
    if (code >= 'a' && code <= 'z') code -= 'a' - 'A';
    for (const PixelEntry& e : kPixelGlyphs)
        if (e.code == code) return &e.glyph;
    return nullptr;
}

// A cell of `width` x `height` pixels (rows of `width`) showing the glyph of
// `code` as `p` places it; ink outside the cell is cut. A code without a
// glyph gives a clear cell.
// The row of a glyph that `six_rows` leaves out.
inline int pixel_glyph_dropped_row(const PixelGlyph& g) {
    if (g.rows[0] == 0) return 0;
    if (g.rows[kPixelGlyphHeight - 1] == 0) return kPixelGlyphHeight - 1;
    for (int r = 1; r < kPixelGlyphHeight - 1; ++r)
        if (g.rows[r] == g.rows[r + 1]) return r;
    return 1;
}

inline std::vector<uint8_t> pixel_glyph_cell(uint32_t code, int width, int height, const GlyphPlacing& p) {
    std::vector<uint8_t> cell(std::size_t(width > 0 ? width : 0) * std::size_t(height > 0 ? height : 0), kCellClear);
    const PixelGlyph* g = pixel_glyph(code);
    if (g == nullptr || cell.empty()) return cell;
    auto at = [&](int x, int y) -> uint8_t& { return cell[std::size_t(y) * std::size_t(width) + std::size_t(x)]; };
    bool own_heights = false;
    for (int h : p.row_heights) own_heights = own_heights || h != 0;
    const int dropped = p.six_rows ? pixel_glyph_dropped_row(*g) : -1;
    for (int r = 0, top = p.y0; r < kPixelGlyphHeight; ++r) {
        const int rows = r == dropped ? 0 : own_heights ? p.row_heights[r] : p.scale_y;
        for (int c = 0; c < kPixelGlyphWidth; ++c) {
            if (!(g->rows[r] >> (kPixelGlyphWidth - 1 - c) & 1)) continue;
            for (int dy = 0; dy < rows; ++dy)
                for (int dx = 0; dx < p.scale_x; ++dx) {
                    const int x = p.x0 + c * p.scale_x + dx, y = top + dy;
                    if (x >= 0 && y >= 0 && x < width && y < height) at(x, y) = kCellInk;
                }
        }
        top += rows;
    }
    if (p.shadow)
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                if (at(x, y) != kCellClear) continue;
                const bool left = x > 0 && at(x - 1, y) == kCellInk, up = y > 0 && at(x, y - 1) == kCellInk;
                if (left || up) at(x, y) = kCellShadow;
            }
    return cell;
}

}  // namespace testdisc
