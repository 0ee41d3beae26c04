// Tile banks: the items of stage and screen images whose tiles lie on the
// texture pages loaded with the stage or screen data.
//
// An item (12 bytes): columns, rows, x and y offsets (signed 16-bit), index of
// its first mask word, index of its first tile pair, palette. Mask words are
// 32-bit, one bit per tile from the most significant bit, row after row,
// running on into the next word. A tile pair is a page id byte and a tile
// byte (high nibble row, low nibble column of 16-pixel tiles in the page);
// only present tiles take a pair.
#pragma once
#include <cstddef>
#include <cstdint>

#include "console/kernel/memory.h"

namespace galvo {

struct TileItem {
    uint8_t cols;
    uint8_t rows;
    int16_t x_offset;
    int16_t y_offset;
    uint16_t first_mask;
    uint16_t first_pair;
    int16_t palette;
};
static_assert(sizeof(TileItem) == 12);

// A bank's three tables and one past the last byte of the data they lie in,
// which bounds every read through the bank.
struct TileBank {
    console::Ref32<TileItem> items;
    console::Ref32<const uint32_t> masks;
    console::Ref32<const uint8_t> pairs;
    console::Ref32<const uint8_t> end;
};
constexpr int kTileBanks = 3;
extern TileBank tile_banks[kTileBanks];

// The bank of an object's `bank` byte (0-2, and 3-5 the same three), or null.
TileBank* tile_bank_of(uint8_t bank);

// Item `index` of the bank, or null when it does not lie wholly in the data.
TileItem* tile_item(const TileBank& bank, uint32_t index);

// Reads the present bits and pairs of one item in order; every read is
// checked against the bank's end.
class TileWalk {
public:
    TileWalk(const TileBank& bank, const TileItem& item) : bank_(bank), item_(item) {}
    // 1 present, 0 absent, -1 past the data (the walk ends).
    int present(int32_t tile) const;
    // The next pair, false past the data.
    bool next_pair(uint8_t* page, uint8_t* tile);

private:
    const TileBank& bank_;
    const TileItem& item_;
    uint32_t pair_ = 0;
};

}  // namespace galvo
