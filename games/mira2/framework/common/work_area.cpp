/*
 * Clears and fills go straight to memset, copies share one ascending loop, and the two-digit byte
 * sums decode to binary, add or subtract, and encode again.
 */
#include "games/mira2/framework/common/work_area.h"

#include <cstring>

namespace mira2 {

namespace {

// One element at a time, lowest first, through memcpy so that blocks of any
// alignment are read and written whole.
template <typename T>
void copy_up(void* destination, const void* source, uint32_t n) {
    auto* to = static_cast<uint8_t*>(destination);
    const auto* from = static_cast<const uint8_t*>(source);
    for (uint32_t i = 0; i < n; ++i) {
        // Holding the element here completes its read before the write, even when the blocks
        // overlap by less than one element.
        T v;
        std::memcpy(&v, from + static_cast<size_t>(i) * sizeof(T), sizeof(T));
        std::memcpy(to + static_cast<size_t>(i) * sizeof(T), &v, sizeof(T));
    }
}

// Two decimal digits of v (modulo 256 both ways).
uint8_t to_bcd(uint8_t v) { return static_cast<uint8_t>((v / 10) * 16 + v % 10); }
uint8_t from_bcd(uint8_t b) { return static_cast<uint8_t>((b >> 4) * 10 + (b & 15)); }

}  // namespace

void clear_words(void* block, uint32_t n) { std::memset(block, 0, static_cast<size_t>(n) * 4); }
void clear_shorts(void* block, uint32_t n) { std::memset(block, 0, static_cast<size_t>(n) * 2); }
void clear_bytes(void* block, uint32_t n) { std::memset(block, 0, n); }
void fill_bytes(void* block, uint8_t value, uint32_t n) { std::memset(block, value, n); }

void copy_words(void* destination, const void* source, uint32_t n) { copy_up<uint32_t>(destination, source, n); }
void copy_shorts(void* destination, const void* source, uint32_t n) { copy_up<uint16_t>(destination, source, n); }
// With the destination one byte above the source, bytes 1 2 3 and n = 3 leave 1 1 1 1.
void copy_bytes(void* destination, const void* source, uint32_t n) { copy_up<uint8_t>(destination, source, n); }

// Going below zero wraps through 255: 0x00 less 1 gives 0x95.
uint8_t bcd_sub_byte(int32_t n, uint8_t b) { return to_bcd(static_cast<uint8_t>(from_bcd(b) - n)); }

int bcd_add_byte(int32_t n, uint8_t* b) {
    const uint8_t c = to_bcd(static_cast<uint8_t>(from_bcd(*b) + n));
    *b = c;
    // Tests the stored byte, not the sum: 100 to 159 store 0xA0 to 0xF9 and give 0, while 160
    // stores 0x00 and gives 1.
    return c < 0x9A ? 1 : 0;
}

}  // namespace mira2
