/*
 * Both functions hand out pointers into function-local statics, so the bytes stay valid until the
 * program exits.
 */
#include "games/morevant/data/title_data.h"

#include <array>

namespace morevant {

const uint8_t* title_graphics() {
    static const std::array<uint8_t, kTitleGraphicsBytes> kData{};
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
            // Red sits in the low five bits and the word is stored low byte first: c = 31 gives r
            // 30, g and b 15, word 0x3DFE, bytes 0xFE, 0x3D.
            const uint16_t word = c % 16 == 0 ? 0 : static_cast<uint16_t>(r | g << 5 | b << 10);
            d[2 * c] = static_cast<uint8_t>(word);
            d[2 * c + 1] = static_cast<uint8_t>(word >> 8);
        }
        return d;
    }();
    return kData.data();
}

}  // namespace morevant
