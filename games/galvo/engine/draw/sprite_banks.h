// Sprite banks: the packed images and cell tables of fighters and effects,
// read from the loaded character and pattern files.
//
// A cell (28 bytes): word 0 = offset of the packed image from the bank's data
// (low 24 bits) and flip bits (high 8: bit 0 horizontal, bit 1 vertical); x
// and y offsets (signed 16-bit); tile columns and rows; image width for the
// upload; size byte (high nibble = cache slots, the byte = upload height);
// then the tile-presence mask, 4 words, one bit per tile from the most
// significant bit, row by row.
#pragma once
#include <cstddef>
#include <cstdint>

#include "console/kernel/memory.h"

namespace galvo {

struct SpriteCell {
    uint32_t offset_flip;
    int16_t x_offset;
    int16_t y_offset;
    uint8_t cols;
    uint8_t rows;
    uint8_t width;
    uint8_t size;
    uint32_t mask[4];
};
static_assert(sizeof(SpriteCell) == 28);
constexpr int kCellMaskTiles = 128;

// A bank: its packed data, its cell table, and one past the last byte of the
// buffer both lie in, which bounds every read through the bank.
struct SpriteBank {
    console::Ref32<const uint8_t> data;
    console::Ref32<const SpriteCell> cells;
    console::Ref32<const uint8_t> end;
};

// Banks 0 to 2 shared effects (0 and 1 the same), 3 and 4 the effects of side
// 0 and 1, 5 and 6 the bodies of side 0 and 1, 7 the common fighter bank of
// images 0x800-0xfff.
constexpr int kSpriteBanks = 8;
constexpr int kEffectBankSide0 = 3;
constexpr int kBodyBankSide0 = 5;
constexpr int kCommonFighterBank = 7;
extern SpriteBank sprite_banks[kSpriteBanks];

// The bank's cell `index`, or null when the bank is empty or the cell does
// not lie wholly inside the bank's buffer.
const SpriteCell* sprite_cell(const SpriteBank& bank, uint32_t index);

// The cell's packed image and the bytes from it to the bank's end (0 and null
// when the offset lies outside the buffer).
const uint8_t* sprite_cell_image(const SpriteBank& bank, const SpriteCell& cell, size_t* available);

// True when tile t (row-major) of the cell is present; tiles past the mask's
// 128 bits are absent.
inline bool cell_tile_present(const uint32_t* mask, int32_t t) {
    return t >= 0 && t < kCellMaskTiles && ((mask[t >> 5] >> (31 - (t & 31))) & 1u) != 0;
}

}  // namespace galvo
