#include "games/morevant/data/title_data.h"

#include <array>

namespace morevant {

namespace {

// Pixel (x, y) of tile t: 0 for tile 0; else a frame t % 4 + 1 pixels thick
// in colour 1 + t % 15, its inside a bar every second row.
uint8_t pixel(uint32_t t, uint32_t x, uint32_t y) {
    if (t == 0) return 0;
    const uint32_t thick = t % 4 + 1;
    const bool frame = x < thick || y < thick || x >= 8 - thick || y >= 8 - thick;
    if (frame) return static_cast<uint8_t>(1 + t % 15);
    return (y & 1) == 0 ? static_cast<uint8_t>(1 + (t + 7) % 15) : 0;
}

}  // namespace

const uint8_t* title_graphics() {
    static const std::array<uint8_t, kTitleGraphicsBytes> kData = [] {
        std::array<uint8_t, kTitleGraphicsBytes> d{};
        // 4-bit planar: bytes 2y, 2y + 1 planes 0 and 1 of row y, bytes
        // 16 + 2y, 17 + 2y planes 2 and 3.
        for (uint32_t t = 0; t < kTitleGraphicsBytes / 32; ++t)
            for (uint32_t y = 0; y < 8; ++y)
                for (uint32_t x = 0; x < 8; ++x) {
                    const uint8_t p = pixel(t, x, y);
                    const uint8_t bit = static_cast<uint8_t>(0x80 >> x);
                    for (uint32_t plane = 0; plane < 4; ++plane)
                        if ((p >> plane) & 1) d[32 * t + (plane >> 1) * 16 + 2 * y + (plane & 1)] |= bit;
                }
        return d;
    }();
    return kData.data();
}

const uint8_t* title_colours() {
    static const std::array<uint8_t, kTitleColourBytes> kData = [] {
        std::array<uint8_t, kTitleColourBytes> d{};
        for (uint32_t c = 0; c < 256; ++c) {
            const uint32_t level = (c % 16) * 2;  // 0-30
            const uint32_t hue = c / 16;
            const uint32_t r = (hue & 1) != 0 ? level : level / 2, g = (hue & 2) != 0 ? level : level / 2,
                           b = (hue & 4) != 0 ? level : level / 2;
            const uint16_t word = c % 16 == 0 ? 0 : static_cast<uint16_t>(r | g << 5 | b << 10);
            d[2 * c] = static_cast<uint8_t>(word);
            d[2 * c + 1] = static_cast<uint8_t>(word >> 8);
        }
        return d;
    }();
    return kData.data();
}

}  // namespace morevant
