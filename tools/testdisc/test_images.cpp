/*
 * Makes AIM images in memory: one 32-bit value per pixel is filled in row by row, pack_pixels
 * turns the values into the format's bytes, and build_aim puts the finished image together. For
 * index formats the values are palette indices, otherwise colours.
 */
#include "tools/testdisc/test_images.h"

#include <cstddef>

namespace testdisc {

std::vector<uint8_t> checker_aim(AimFormat format, uint16_t width, uint16_t height, uint32_t a,
                                 uint32_t b, uint16_t cell) {
    const bool indexed = aim_is_indexed(format);
    std::vector<uint32_t> pixels(size_t{width} * height);
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x) {
            // With cell 2, pixel (2, 0) sums to 1 + 0, odd, and takes b; (2, 2) sums to 1 + 1,
            // even, and takes a. The cell must not be 0, as it divides.
            const bool second = ((x / cell) + (y / cell)) % 2 != 0;
            pixels[size_t{y} * width + x] = indexed ? (second ? 1u : 0u) : (second ? b : a);
        }
    AimDesc desc;
    desc.format = format;
    desc.width = width;
    desc.height = height;
    desc.data = pack_pixels(format, pixels);
    if (indexed) {
        desc.palette.resize(format == AimFormat::kIndex4 ? 16 : 256);
        // The grey step is 16 for 16 entries and 1 for 256, so entry 15 of the small palette is
        // 0xFFF0F0F0.
        for (size_t i = 0; i < desc.palette.size(); ++i)  // a grey ramp behind the two colours
            desc.palette[i] = 0xFF000000u | static_cast<uint32_t>(i * 0x010101u * (256 / desc.palette.size()));
        desc.palette[0] = a;
        desc.palette[1] = b;
    }
    return build_aim(desc);
}

std::vector<uint8_t> loading_aim() {
    constexpr uint16_t kWidth = 256, kHeight = 16;
    std::vector<uint32_t> pixels(size_t{kWidth} * kHeight, 0);
    for (uint32_t y = 0; y < kHeight; ++y)
        for (uint32_t x = 0; x < kWidth; ++x) {
            uint32_t& p = pixels[size_t{y} * kWidth + x];
            if (y < 8) {
                if (x < 167) p = ((x / 4 + y / 4) % 2) ? kLoadingCaptionB : kLoadingCaptionA;
            } else if (y < 10) {
                if (x < 173) p = kLoadingBarFill;
            } else if (y < 12) {
                if (x < 173) p = kLoadingBarBack;
            }
        }
    AimDesc desc;
    desc.format = AimFormat::k8888;
    desc.width = kWidth;
    desc.height = kHeight;
    desc.data = pack_pixels(desc.format, pixels);
    return build_aim(desc);
}

}  // namespace testdisc
