/*
 * Builds a tile bank in memory from pixel callbacks. The constructor splits the block and clears
 * the pages, each add then appends its pairs behind those of earlier items, and bank and upload
 * hand out the result. Mask bits and pairs are written together, since TileWalk takes one pair for
 * each set bit.
 */
#include "games/galvo/engine/drawers/tile_cut.h"

#include <cstring>

namespace galvo {

TileCutter::TileCutter(uint8_t* block, size_t bytes, int items, const uint8_t* pages,
                       uint16_t (*page_pixels)[kCutPageWords], int page_count)
    : item_count_(items), page_ids_(pages), pages_(page_pixels), page_count_(page_count) {
    std::memset(block, 0, bytes);
    // The mask words, the pairs, then the items, which end the data: an item
    // past the table lies past the bank's end.
    const size_t tables = size_t(items) * (sizeof(TileItem) + sizeof(uint32_t));
    // With a count of 0 the bank's end equals its item pointer, so tile_item gives null and add
    // refuses every index.
    if (tables > bytes) item_count_ = 0;
    const size_t item_at = (bytes - size_t(item_count_) * sizeof(TileItem)) & ~size_t(3);
    masks_ = reinterpret_cast<uint32_t*>(block);
    pairs_ = block + size_t(item_count_) * sizeof(uint32_t);
    items_ = reinterpret_cast<TileItem*>(block + item_at);
    // A block of 1000 bytes for 10 items has its pairs at 40 and its items at 880, which leaves
    // room for 420 pairs.
    pair_room_ = (item_at - size_t(item_count_) * sizeof(uint32_t)) / 2;
    // Needed because add ORs texels into the page words.
    for (int p = 0; p < page_count_; ++p) std::memset(pages_[p], 0, sizeof pages_[p]);
}

void TileCutter::add(int index, int cols, int rows, int16_t x_offset, int16_t y_offset,
                     const std::function<int(int, int)>& pixel) {
    if (index < 0 || index >= item_count_ || cols <= 0 || rows <= 0 || cols * rows > 32) return;
    TileItem& item = items_[index];
    item = TileItem{uint8_t(cols), uint8_t(rows), x_offset, y_offset, uint16_t(index), uint16_t(pairs_used_), 0};
    uint32_t mask = 0;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            Tile t{};
            bool any = false;
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) {
                    const int v = pixel(16 * c + x, 16 * r + y) & 15;
                    t[size_t(y * 16 + x)] = uint8_t(v);
                    any = any || v != 0;
                }
            // A skipped tile gets neither bit nor pair, so the pairs after it still match their
            // bits.
            if (!any || pairs_used_ == pair_room_) continue;
            auto it = seen_.find(t);
            if (it == seen_.end()) {
                if (tiles_ == kPageTiles * page_count_) continue;  // no room: the tile stays clear
                it = seen_.emplace(t, tiles_++).first;
                uint16_t* page = pages_[it->second / kPageTiles];
                // Tile 35 of a page goes to column 3, row 2: u 48, v 32.
                const int k = it->second % kPageTiles, u = (k & 15) * 16, v = (k >> 4) * 16;
                for (int y = 0; y < 16; ++y)
                    for (int x = 0; x < 16; ++x) {
                        uint16_t& w = page[(v + y) * kPageWidth + (u + x) / 4];
                        // Four texels share a word, the leftmost in the lowest four bits: texel 5
                        // is bits 4-7 of word 1.
                        w = uint16_t(w | t[size_t(y * 16 + x)] << (4 * ((u + x) % 4)));
                    }
            }
            mask |= 1u << (31 - (r * cols + c));
            pairs_[2 * pairs_used_] = page_ids_[it->second / kPageTiles];
            pairs_[2 * pairs_used_ + 1] = uint8_t(it->second % kPageTiles);
            ++pairs_used_;
        }
    masks_[index] = mask;
}

TileBank TileCutter::bank() const {
    TileBank b;
    b.items = items_;
    b.masks = masks_;
    b.pairs = pairs_;
    b.end = reinterpret_cast<const uint8_t*>(items_ + item_count_);
    return b;
}

void TileCutter::upload() const {
    for (int p = 0; p < pages_used(); ++p) {
        const uint8_t id = page_ids_[p];
        // Id 0x1A gives x 640, y 256.
        const PsxRect rect{int16_t((id & 15) * 64), int16_t((id & 16) * 16), kPageWidth, kPageHeight};
        vram_load_image(&rect, pages_[p]);
    }
}

void TileCutter::install_into(TileBank& slot) const {
    const TileBank ours = bank();
    // The item pointer tells whose bank is in the slot; with another's there, nothing is uploaded
    // either.
    if (slot.items.get() != nullptr && slot.items.get() != ours.items.get()) return;
    slot = ours;
    upload();
}

}  // namespace galvo
