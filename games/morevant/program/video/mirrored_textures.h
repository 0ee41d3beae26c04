// The mirrored copies of a converted tile sheet, plain host routines the
// port's tile conversion calls: rows of 64 bytes (128 4-bit texels, two to a
// byte) mirrored left to right (bytes reversed, each byte's nibbles swapped
// through the nibble-swap table), or the rows' order reversed. Applying the
// second to the first's output gives the copy mirrored both ways. Source and
// destination must not overlap.
//
// The sized forms process w x h / 2 rows (the port's sheets: w = 16, h =
// height / 8); an odd w x h (or a size that is not positive) names no whole
// count of rows and is refused: nothing is written.
#pragma once
#include <array>
#include <cstdint>

namespace morevant {

constexpr int kSheetRowBytes = 64;

// The nibble-swap table: entry b is b's nibbles swapped.
constexpr std::array<uint8_t, 256> nibble_swap_table() {
    std::array<uint8_t, 256> t{};
    for (uint32_t b = 0; b < 256; ++b) t[b] = static_cast<uint8_t>((b << 4 | b >> 4) & 0xFF);
    return t;
}
inline constexpr std::array<uint8_t, 256> kNibbleSwap = nibble_swap_table();

// Destination row r = source row r mirrored left to right.
void texture_mirror_rows(const uint8_t* source, uint8_t* destination, int32_t w, int32_t h);
// Destination row (rows - 1 - r) = source row r.
void texture_reverse_rows(const uint8_t* source, uint8_t* destination, int32_t w, int32_t h);

// The same by a count of rows (w x h / 2 with w = 2, h = rows), for the
// conversion's sheets of any height.
void sheet_mirror_rows(const uint8_t* source, uint8_t* destination, int32_t rows);
void sheet_reverse_rows(const uint8_t* source, uint8_t* destination, int32_t rows);

}  // namespace morevant
