// Our pictures cut into a tile bank: each item a picture of whole 16 x 16
// tiles (at most 32 of them, one mask word), a tile shown twice kept once and
// a clear one not at all, the tiles laid on texture pages of the caller's.
// The bank's three tables lie in one block of the caller's (the mask words,
// the pairs, the items last), which bounds every read through the bank.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>

#include "games/galvo/engine/drawers/tile_banks.h"
#include "games/galvo/engine/video/vram.h"

namespace galvo {

constexpr int kCutPageWords = kPageHeight * kPageWidth;

class TileCutter {
public:
    // `block` of `bytes` for the tables of `items` items; `pages` page ids
    // (x / 64 in the low four bits, bit 4 the lower band), `page_pixels`
    // their 4-bit texels (64 words a line each), cleared here.
    TileCutter(uint8_t* block, size_t bytes, int items, const uint8_t* pages, uint16_t (*page_pixels)[kCutPageWords],
               int page_count);

    // Item `index`: `cols` x `rows` tiles, its position `x_offset` from the
    // left and `y_offset` from the top, `pixel(x, y)` its 4-bit colours (0
    // clear). An item past the bank or of more than 32 tiles stays empty;
    // tiles past the pages' or the block's room stay clear.
    void add(int index, int cols, int rows, int16_t x_offset, int16_t y_offset, const std::function<int(int, int)>& pixel);

    // The bank over the cut tables.
    TileBank bank() const;
    // The pages the tiles took.
    int pages_used() const { return (tiles_ + kPageTiles - 1) / kPageTiles; }
    // Uploads the pages the tiles took into video memory.
    void upload() const;
    // Puts the bank into `slot` unless another bank is there, and uploads
    // its pages (again each time: other screens may have taken them).
    void install_into(TileBank& slot) const;

private:
    static constexpr int kPageTiles = 256;
    using Tile = std::array<uint8_t, 256>;
    TileItem* items_;
    uint32_t* masks_;
    uint8_t* pairs_;
    size_t pair_room_;
    size_t pairs_used_ = 0;
    int item_count_;
    const uint8_t* page_ids_;
    uint16_t (*pages_)[kCutPageWords];
    int page_count_;
    std::map<Tile, int> seen_;
    int tiles_ = 0;
};

}  // namespace galvo
