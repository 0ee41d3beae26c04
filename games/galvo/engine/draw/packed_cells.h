// Our own sprite banks' cells: a picture's unpacked image in the layout the
// cached-cell drawer unpacks to (a cell's tile k at (16 (k % 16), 16 (k / 16))
// of a 256-pixel-wide image of 4-bit pixels, low nibble first), packed as
// literal words, and the cell record that names it.
#pragma once
#include <cstdint>
#include <cstring>

#include "games/galvo/engine/draw/sprite_banks.h"

namespace galvo {

constexpr int kPackedImageWords = 64;  // a 256-pixel row of the unpacked image

// Packed words a picture of `unpacked` words takes: a flag word of 0 before
// every sixteen, then the end mark.
constexpr int packed_words(int unpacked) { return unpacked + unpacked / 16 + 3; }

// The unpacked words of a cell of cols x rows tiles whose pixel (x, y) is
// `pixel(x, y)` (0-15), every tile present.
template <class Pixel>
void unpacked_fill(uint16_t* words, int unpacked_words, int cols, int rows, Pixel pixel) {
    std::memset(words, 0, size_t(unpacked_words) * 2);
    for (int y = 0; y < rows * 16; ++y) {
        for (int x = 0; x < cols * 16; ++x) {
            const int k = (y / 16) * cols + x / 16;
            const int u = 16 * (k % 16) + x % 16, v = 16 * (k / 16) + y % 16;
            uint16_t& w = words[v * kPackedImageWords + u / 4];
            w = uint16_t(w | (pixel(x, y) & 15) << (4 * (u % 4)));
        }
    }
}

// Packs the words as literals; returns the packed length in words.
int packed_cells_pack(const uint16_t* words, int count, uint16_t* out);

// A cell of cols x rows tiles, every tile present, its packed image at
// `offset` from the bank's data, drawn at (x_offset, y_offset) from the
// object's position, `size` its size byte.
SpriteCell packed_cell(uint32_t offset, int cols, int rows, int16_t x_offset, int16_t y_offset, uint8_t size);

}  // namespace galvo
