// The pixels of a shown frame in the backdrop's colours (the title's and the
// high scores' layer 2), each part within `tolerance` of a backdrop colour's
// (5-bit parts taken to 8).
#pragma once
#include <cstdint>
#include <cstdlib>

#include "console/host/headless/screenshot.h"
#include "games/galvo/engine/screens/title_screens.h"

namespace galvo_test {

inline bool backdrop_pixel(const uint8_t* p, int tolerance) {
    for (int k = 1; k < 16; ++k) {
        const uint16_t c = galvo::backdrop_colour(k);
        const int r = (c & 31) * 255 / 31, g = (c >> 5 & 31) * 255 / 31, b = (c >> 10 & 31) * 255 / 31;
        if (std::abs(p[0] - r) <= tolerance && std::abs(p[1] - g) <= tolerance && std::abs(p[2] - b) <= tolerance)
            return true;
    }
    return false;
}

inline int backdrop_pixels(const console::Rgba& f, int tolerance) {
    int n = 0;
    for (size_t i = 0; i + 3 < f.pixels.size(); i += 4) n += backdrop_pixel(&f.pixels[i], tolerance);
    return n;
}

}  // namespace galvo_test
