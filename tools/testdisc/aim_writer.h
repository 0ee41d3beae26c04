// Builds AIM images: a 32-byte header, the pixel data, then the palette of
// 32-bit colours (8 bits per channel, red in the lowest byte, alpha in the
// highest). Header fields (uint16 unless said): 0 header size (32), 2 palette
// count, 4 pixel format, 6 image width, 8 image height, 10 buffer width
// (row stride in pixels), 12 buffer height, 14-27 reserved (zero), 28 int32
// data size.
#pragma once
#include <cstdint>
#include <vector>

namespace testdisc {

enum class AimFormat : uint16_t {
    k5650 = 0,      // 16-bit: red bits 0-4, green 5-10, blue 11-15
    k5551 = 1,      // 16-bit: red 0-4, green 5-9, blue 10-14, alpha 15
    k4444 = 2,      // 16-bit: red 0-3, green 4-7, blue 8-11, alpha 12-15
    k8888 = 3,      // 32-bit: red in the lowest byte, alpha in the highest
    kIndex4 = 4,    // 4-bit palette index; the first pixel of a byte in its low half
    kIndex8 = 5,
    kIndex16 = 6,
    kIndex32 = 7,
};

constexpr uint32_t kAimHeaderSize = 32;

constexpr uint32_t aim_bits_per_pixel(AimFormat f) {
    switch (f) {
        case AimFormat::k5650:
        case AimFormat::k5551:
        case AimFormat::k4444:
        case AimFormat::kIndex16: return 16;
        case AimFormat::k8888:
        case AimFormat::kIndex32: return 32;
        case AimFormat::kIndex4: return 4;
        case AimFormat::kIndex8: return 8;
    }
    return 0;
}

constexpr bool aim_is_indexed(AimFormat f) { return static_cast<uint16_t>(f) >= 4; }

// Bytes of pixel data for buffer_width x buffer_height pixels.
uint32_t aim_data_size(AimFormat format, uint32_t buffer_width, uint32_t buffer_height);

struct AimDesc {
    AimFormat format = AimFormat::k8888;
    uint16_t width = 0, height = 0;                // visible size
    uint16_t buffer_width = 0, buffer_height = 0;  // 0 = the visible size
    std::vector<uint8_t> data;                     // exactly aim_data_size bytes
    std::vector<uint32_t> palette;                 // required for the index formats
};

// Throws std::invalid_argument when the data size does not match the buffer,
// the visible size exceeds it, a 4-bit row does not end on a byte, or an
// index format has no palette.
std::vector<uint8_t> build_aim(const AimDesc& desc);

// One 32-bit colour in a direct 16-bit format (the top bits of each channel).
uint16_t pack_colour16(AimFormat format, uint32_t rgba);

// Pixel data in `format` from one value per pixel, row by row: colours
// (red lowest) for the direct formats, palette indices for the index formats.
std::vector<uint8_t> pack_pixels(AimFormat format, const std::vector<uint32_t>& values);

}  // namespace testdisc
