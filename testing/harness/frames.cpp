/*
 * Reads a kept frame from its PNG and judges it by counting pixels, four bytes each in rows of
 * f.width.
 */
#include "testing/harness/frames.h"

#include <cstddef>
#include <cstdint>

namespace harness {

bool read_frame(const std::string& out, int vblank, console::Rgba* f) {
    std::string error;
    return console::png_read(out + "/frame_" + std::to_string(vblank) + ".png", f, &error);
}

int lit_pixels(const console::Rgba& f, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const uint8_t* p = &f.pixels[(static_cast<size_t>(y) * f.width + x) * 4];
            if (p[0] + p[1] + p[2] > 60) ++n;
        }
    return n;
}

bool shell_menu_open(const console::Rgba& f) {
    int n = 0;
    for (int y = 30; y < 200; ++y) {
        const uint8_t* p = &f.pixels[(static_cast<size_t>(y) * f.width + 134) * 4];
        n += p[0] == p[1] && p[1] == p[2] && p[0] >= 0xC0;
    }
    // Over 40 of the 170 sampled rows suffice, so a shorter window still counts; the frame must be
    // at least 135 wide and 200 high.
    return n > 40;
}

}  // namespace harness
