/*
 * Finds a bank's items and reads their mask bits and tile pairs, testing each address against the
 * bank's end so that short data gives null, -1 or false. A drawer picks the bank, then the item,
 * then asks a TileWalk about the tiles in row order, taking a pair only after a set bit.
 */
#include "games/galvo/engine/drawers/tile_banks.h"

#include <cstring>

namespace galvo {

TileBank tile_banks[kTileBanks];

namespace {

// True when [p, p + bytes) lies before the bank's end (and p is not null).
bool inside(const TileBank& bank, const void* p, size_t bytes) {
    const auto* b = static_cast<const uint8_t*>(p);
    const uint8_t* end = bank.end.get();
    return b != nullptr && end != nullptr && b < end && size_t(end - b) >= bytes;
}

}  // namespace

TileBank* tile_bank_of(uint8_t bank) { return bank < 2 * kTileBanks ? &tile_banks[bank % kTileBanks] : nullptr; }

TileItem* tile_item(const TileBank& bank, uint32_t index) {
    TileItem* items = bank.items.get();
    if (items == nullptr || (reinterpret_cast<uintptr_t>(items) & 1) != 0) return nullptr;
    // The zero-byte test only shows that the table starts before the end; the division then counts
    // whole items, so 30 bytes hold indices 0 and 1.
    if (!inside(bank, items, 0) || index >= size_t(bank.end.get() - reinterpret_cast<uint8_t*>(items)) / sizeof(TileItem))
        return nullptr;
    return items + index;
}

int TileWalk::present(int32_t tile) const {
    const uint8_t* masks = reinterpret_cast<const uint8_t*>(bank_.masks.get());
    if (masks == nullptr) return -1;
    // Tile 35 lies in the item's second word, at bit 28.
    const size_t word = size_t(item_.first_mask) + size_t(tile) / 32;
    const uint8_t* at = masks + word * 4;
    if (!inside(bank_, at, 4)) return -1;
    uint32_t w;
    std::memcpy(&w, at, 4);
    return int((w >> (31 - (tile & 31))) & 1u);
}

bool TileWalk::next_pair(uint8_t* page, uint8_t* tile) {
    const uint8_t* pairs = bank_.pairs.get();
    if (pairs == nullptr) return false;
    const uint8_t* at = pairs + (size_t(item_.first_pair) + pair_) * 2;
    if (!inside(bank_, at, 2)) return false;
    *page = at[0];
    *tile = at[1];
    ++pair_;
    return true;
}

}  // namespace galvo
