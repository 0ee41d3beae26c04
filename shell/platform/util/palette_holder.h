// A holder of a palette of 32-bit colours (red in the lowest byte), which the
// texture manager uploads as the colour table.
#pragma once
#include <cstdint>

constexpr int32_t kPaletteFormat8888 = 3;

class CPaletteHolder {
public:
    CPaletteHolder() = default;
    virtual ~CPaletteHolder();
    CPaletteHolder(const CPaletteHolder&) = delete;
    CPaletteHolder& operator=(const CPaletteHolder&) = delete;

    // Copies `count` entries into a block of its own (16-byte aligned);
    // count = count, format = 3. A holder that was loaded frees its old block
    // first. 1, or 0 (holder empty) without entries or with a count below 1.
    int Load(const uint32_t* entries, int32_t count);

    const uint32_t* Entries() const { return entries_; }
    int32_t Count() const { return count_; }
    int32_t Format() const { return format_; }

private:
    void Clear();

    uint32_t* entries_ = nullptr;
    int32_t count_ = 0;
    int32_t format_ = -1;  // -1 empty
};
