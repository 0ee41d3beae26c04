// The shown image: a 16-bit picture in place of the frame image, in the
// layout rectangle, as one whole frame. MIRA2 takes any size the engine can
// draw (1 to 512 a side), rows of the rectangle's width. The engine samples
// a texture of the next powers of two of both sides; a picture of another
// size is copied into a buffer of that footprint, zeros past the picture, so
// nothing past the caller's pixels is read.
#include <cstring>
#include <vector>

#include "shell/platform/draw/env.h"

namespace {

constexpr int32_t kLargestSide = 512;

int32_t power_of_two_up(int32_t n) {
    int32_t p = 1;
    while (p < n) p <<= 1;
    return p;
}

}  // namespace

int32_t psx_frame_show_image(const PsxRect* rect, const uint16_t* pixels) {
    if (rect == nullptr || pixels == nullptr) return -1;
    const int32_t w = rect->w, h = rect->h;
    if (w < 1 || w > kLargestSide || h < 1 || h > kLargestSide) return -1;
    const int32_t tw = power_of_two_up(w), th = power_of_two_up(h);
    if (tw == w && th == h) {
        psx_frame_show_texture(w, h, w, pixels);
        return 0;
    }
    std::vector<uint16_t> footprint(static_cast<size_t>(th - 1) * static_cast<size_t>(w) + static_cast<size_t>(tw), 0);
    std::memcpy(footprint.data(), pixels, static_cast<size_t>(w) * static_cast<size_t>(h) * sizeof(uint16_t));
    psx_frame_show_texture(w, h, w, footprint.data());
    return 0;
}
