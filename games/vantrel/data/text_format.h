// Builds the text layer's data formats at compile time from readable runs:
// the game's tile codes from letters, text blocks (and the typewriter's
// texts), and colour layouts.
//
// The text layer is 32 rows of 28 cells, a row running 32 addresses apart:
// code cell (row, column) is at 0xD040 + row + 32 x column, its colour cell
// 0x400 further. Row 0 is the top of the picture.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace vantrel::data {

constexpr uint16_t cell(int row, int column) { return static_cast<uint16_t>(0xD040 + row + 32 * column); }
constexpr uint16_t colour_cell(int row, int column) { return static_cast<uint16_t>(cell(row, column) + 0x400); }

// The game's tile codes: 0-9 the digits, 10-35 the letters, then the marks
// . - & ? ! % ( ), 48 the blank.
constexpr uint8_t tile_code(char c) {
    if (c >= '0' && c <= '9') return static_cast<uint8_t>(c - '0');
    if (c >= 'A' && c <= 'Z') return static_cast<uint8_t>(c - 'A' + 10);
    switch (c) {
        case '.': return 36;
        case '-': return 37;
        case '&': return 38;
        case '?': return 39;
        case '!': return 40;
        case '%': return 41;
        case '(': return 42;
        case ')': return 43;
        default: return 48;
    }
}

constexpr size_t length(const char* s) {
    size_t n = 0;
    while (s[n] != 0) ++n;
    return n;
}

// A run of text from a cell along its row.
struct TextRun {
    uint16_t address;
    const char* text;
};

// A text block: a first byte (the typing flag, or the typewriter's frames a
// cell), then {count, address low, address high, codes} a run, 0 at the end.
constexpr size_t text_block_size(std::span<const TextRun> runs) {
    size_t n = 2;
    for (const TextRun& r : runs) n += 3 + length(r.text);
    return n;
}

template <size_t N>
constexpr std::array<uint8_t, N> text_block(uint8_t first, std::span<const TextRun> runs) {
    std::array<uint8_t, N> b{};
    size_t p = 0;
    b[p++] = first;
    for (const TextRun& r : runs) {
        const size_t n = length(r.text);
        b[p++] = static_cast<uint8_t>(n);
        b[p++] = static_cast<uint8_t>(r.address & 0xFF);
        b[p++] = static_cast<uint8_t>(r.address >> 8);
        for (size_t i = 0; i < n; ++i) b[p++] = tile_code(r.text[i]);
    }
    b[p] = 0;
    return b;
}

// A colour layout: {width, height, address, value} rectangles, 0 at the end.
struct ColourRect {
    uint8_t width;
    uint8_t height;
    uint16_t address;
    uint8_t value;
};

template <size_t N>
constexpr std::array<uint8_t, 5 * N + 1> colour_layout(const ColourRect (&rects)[N]) {
    std::array<uint8_t, 5 * N + 1> b{};
    for (size_t i = 0; i < N; ++i) {
        b[5 * i] = rects[i].width;
        b[5 * i + 1] = rects[i].height;
        b[5 * i + 2] = static_cast<uint8_t>(rects[i].address & 0xFF);
        b[5 * i + 3] = static_cast<uint8_t>(rects[i].address >> 8);
        b[5 * i + 4] = rects[i].value;
    }
    b[5 * N] = 0;
    return b;
}

// 8 name codes from letters (blank-filled).
constexpr std::array<uint8_t, 8> name_codes(const char* s) {
    std::array<uint8_t, 8> n{};
    size_t i = 0;
    for (; i < 8 && s[i] != 0; ++i) n[i] = tile_code(s[i]);
    for (; i < 8; ++i) n[i] = 48;
    return n;
}

}  // namespace vantrel::data
