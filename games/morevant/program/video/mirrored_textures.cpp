/*
 * Copies a sheet of 64-byte rows either mirrored within each row or with the rows in opposite
 * order. Both copies take their row count from one shared counter, and the sheet forms pass w = 2
 * so that h is the number of rows.
 */
#include "games/morevant/program/video/mirrored_textures.h"

#include <cstring>

namespace morevant {
namespace {

// The row counter of both routines: w x h x 8, 16 a row; 0 for a size that
// names no whole count of rows.
int64_t row_counter(int32_t w, int32_t h) {
    if (w <= 0 || h <= 0) return 0;
    // The product is taken in 64 bits so large sizes cannot overflow. For w = 16, h = 4 the
    // counter is 512, which is 32 rows.
    const int64_t area = static_cast<int64_t>(w) * h;
    return area % 2 == 0 ? area * 8 : 0;
}

}  // namespace

void texture_mirror_rows(const uint8_t* source, uint8_t* destination, int32_t w, int32_t h) {
    uint8_t* to = destination + kSheetRowBytes - 1;
    for (int64_t counter = row_counter(w, h); counter > 0; counter -= 16) {
        for (int i = 0; i < kSheetRowBytes; ++i) *to-- = kNibbleSwap[*source++];
        // The row ended one byte before its start, so two row lengths reach the last byte of the
        // next row.
        to += 2 * kSheetRowBytes;
    }
}

void texture_reverse_rows(const uint8_t* source, uint8_t* destination, int32_t w, int32_t h) {
    const int64_t counter = row_counter(w, h);
    if (counter == 0) return;
    uint8_t* to = destination + static_cast<int64_t>(w) * 32 * h - kSheetRowBytes;
    for (int64_t left = counter; left > 0; left -= 16) {
        std::memcpy(to, source, kSheetRowBytes);
        source += kSheetRowBytes;
        to -= kSheetRowBytes;
    }
}

void sheet_mirror_rows(const uint8_t* source, uint8_t* destination, int32_t rows) {
    texture_mirror_rows(source, destination, 2, rows);
}

void sheet_reverse_rows(const uint8_t* source, uint8_t* destination, int32_t rows) {
    texture_reverse_rows(source, destination, 2, rows);
}

}  // namespace morevant
