/*
 * Builds flipped copies of 4-bit texel sheets in CPU memory, row by row; the w x h functions only
 * work out a row count and pass it on.
 */
#include "games/morevant/port/video/convert/texture_mirror.h"

#include <cstring>

namespace morevant {

void sheet_mirror_rows(const uint8_t* source, uint8_t* destination, int32_t rows) {
    for (int32_t r = 0; r < rows; ++r) {
        const uint8_t* from = source + r * kSheetRowBytes;
        uint8_t* to = destination + r * kSheetRowBytes + kSheetRowBytes - 1;
        for (int i = 0; i < kSheetRowBytes; ++i) {
            // Each byte holds two texels, so swapping its nibbles completes the flip: 0x21 becomes
            // 0x12.
            const uint8_t b = from[i];
            *(to - i) = static_cast<uint8_t>(b << 4 | b >> 4);
        }
    }
}

void sheet_reverse_rows(const uint8_t* source, uint8_t* destination, int32_t rows) {
    for (int32_t r = 0; r < rows; ++r)
        std::memcpy(destination + (rows - 1 - r) * kSheetRowBytes, source + r * kSheetRowBytes, kSheetRowBytes);
}

void texture_mirror_rows(const uint8_t* source, uint8_t* destination, int32_t w, int32_t h) {
    // w = 16 and h = 16 give 128 rows.
    sheet_mirror_rows(source, destination, w * h / 2);
}

void texture_reverse_rows(const uint8_t* source, uint8_t* destination, int32_t w, int32_t h) {
    sheet_reverse_rows(source, destination, w * h / 2);
}

}  // namespace morevant
