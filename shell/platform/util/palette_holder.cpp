/*
 * Copies a palette into an owned block of count * 4 bytes, replacing the one held before.
 */
#include "shell/platform/util/palette_holder.h"

#include <cstddef>
#include <cstring>

#include "shell/platform/util/aligned_block.h"

CPaletteHolder::~CPaletteHolder() { free_and_clear(&entries_); }

void CPaletteHolder::Clear() {
    free_and_clear(&entries_);
    count_ = 0;
    format_ = -1;
}

int CPaletteHolder::Load(const uint32_t* entries, int32_t count) {
    // Clearing comes before the checks, so a refused load also empties the holder; entries must
    // not point into the old block.
    Clear();
    if (entries == nullptr || count < 1) return 0;
    const size_t bytes = static_cast<size_t>(count) * 4;
    entries_ = static_cast<uint32_t*>(aligned_block_alloc(bytes));
    std::memcpy(entries_, entries, bytes);
    count_ = count;
    format_ = kPaletteFormat8888;
    return 1;
}
