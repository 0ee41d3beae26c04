/*
 * Resolves cells and packed images inside a bank, checking each against the bank's end and
 * answering null when it does not fit.
 */
#include "games/galvo/engine/draw/sprite_banks.h"

namespace galvo {

SpriteBank sprite_banks[kSpriteBanks];

const SpriteCell* sprite_cell(const SpriteBank& bank, uint32_t index) {
    const SpriteCell* cells = bank.cells.get();
    const uint8_t* end = bank.end.get();
    if (cells == nullptr || end == nullptr) return nullptr;
    const auto* start = reinterpret_cast<const uint8_t*>(cells);
    if ((reinterpret_cast<uintptr_t>(start) & 3) != 0 || start >= end) return nullptr;
    // The division drops a partial record at the end: 100 bytes hold three cells of 28, so index 3
    // is refused.
    if (index >= size_t(end - start) / sizeof(SpriteCell)) return nullptr;
    return cells + index;
}

const uint8_t* sprite_cell_image(const SpriteBank& bank, const SpriteCell& cell, size_t* available) {
    *available = 0;
    const uint8_t* data = bank.data.get();
    const uint8_t* end = bank.end.get();
    if (data == nullptr || end == nullptr || data >= end) return nullptr;
    // The top byte holds flip bits and must not count towards the offset.
    const uint32_t offset = cell.offset_flip & 0x00FFFFFFu;
    if (offset >= size_t(end - data)) return nullptr;
    *available = size_t(end - data) - offset;
    return data + offset;
}

}  // namespace galvo
