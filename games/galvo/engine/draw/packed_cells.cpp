/*
 * Wraps an unpacked image in literal-only packing and builds the cell record for it.
 */
#include "games/galvo/engine/draw/packed_cells.h"

namespace galvo {

// `out` needs `packed_words(count)` words, and `count` must be a multiple of 16: 32 words become
// 37.
int packed_cells_pack(const uint16_t* words, int count, uint16_t* out) {
    int at = 0;
    for (int i = 0; i < count; ++i) {
        if (i % 16 == 0) out[at++] = 0;
        out[at++] = words[i];
    }
    out[at++] = 0x8000;
    out[at++] = 0;
    out[at++] = 0;
    return at;
}

SpriteCell packed_cell(uint32_t offset, int cols, int rows, int16_t x_offset, int16_t y_offset, uint8_t size) {
    SpriteCell c{};
    c.offset_flip = offset;
    c.x_offset = x_offset;
    c.y_offset = y_offset;
    c.cols = uint8_t(cols);
    c.rows = uint8_t(rows);
    c.width = kPackedImageWords;
    c.size = size;
    // Tile 33 sets bit 30 of word 1; more than 128 tiles would overrun the mask.
    for (int t = 0; t < cols * rows; ++t) c.mask[t / 32] |= 1u << (31 - t % 32);
    return c;
}

}  // namespace galvo
