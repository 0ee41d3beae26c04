// The writer's encoders for the module's picture files: TIM images of 4-bit
// pixels with their colour table, and the DEE container around them, stored
// or LZ coded in the form the module's decoder reads (program/media/).
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vantrel::writer {

// A 4-bit picture: one colour number (0-15) a pixel, rows top down.
struct Picture {
    int width = 0;  // pixels, a multiple of 4
    int height = 0;
    std::vector<uint8_t> pixels;

    Picture(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h, 0) {}
    uint8_t& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    uint8_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// A TIM of the picture (4-bit mode, two pixels a byte, the first in the low
// nibble) at video-memory corner (x, y), after a colour table of
// `colours.size()` entries (16 or 256) at (clut_x, clut_y).
std::vector<uint8_t> tim_4bit(const Picture& picture, int x, int y, const std::vector<uint16_t>& colours,
                              int clut_x, int clut_y);

// The DEE container: the length at 0, the method at 8 (0 stored, 1 LZ), the
// data from 12. `header_length` replaces the true length in the header when
// it is not negative.
std::vector<uint8_t> dee_stored(const std::vector<uint8_t>& data, int64_t header_length = -1);
std::vector<uint8_t> dee_lz(const std::vector<uint8_t>& data, int64_t header_length = -1);

// The LZ stream alone: groups of a flag byte (bits from the lowest, 1 a
// literal byte) and up to 8 items; a copy is a little-endian word w of
// (distance - 1) << 4 | (count - 2), distance 1-4096, count 2-17.
std::vector<uint8_t> lz_encode(const std::vector<uint8_t>& data);

}  // namespace vantrel::writer
