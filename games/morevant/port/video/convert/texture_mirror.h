// The mirrored copies of a converted tile sheet: rows of 64 bytes (128 4-bit
// texels, the left texel in the low nibble) mirrored left to right, or their
// order reversed. Applying both gives the copy mirrored both ways.
#pragma once
#include <cstdint>

namespace morevant {

constexpr int kSheetRowBytes = 64;

// `rows` rows from `source` into `destination`, each mirrored left to right
// (bytes in reverse order, nibbles swapped). The two must not overlap.
void sheet_mirror_rows(const uint8_t* source, uint8_t* destination, int32_t rows);
// `rows` rows from `source` into `destination` in reverse order.
void sheet_reverse_rows(const uint8_t* source, uint8_t* destination, int32_t rows);

// The two routines by their sizes in the program's terms: w x h / 2 rows (the
// port passes w = 16 and h = rows / 8).
void texture_mirror_rows(const uint8_t* source, uint8_t* destination, int32_t w, int32_t h);
void texture_reverse_rows(const uint8_t* source, uint8_t* destination, int32_t w, int32_t h);

}  // namespace morevant
