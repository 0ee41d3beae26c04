// Graphics of our own for the renderer's picture tests: 4-bit tiles of plane
// A (page 6) and plane B (page 22), glyph cells (page 25), the sprite-cache
// pages filled with one pattern, the stage's palettes; and the picture the
// frame routine drew, as RGBA, with its hash. Setting MIRA2_PICTURES to a
// folder writes each picture there as a PNG to look at.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "console/graphics/display.h"
#include "console/host/headless/screenshot.h"
#include "shell/platform/draw/draw_layout.h"
#include "shell/platform/psx/vram.h"

namespace mira2_test {

// A 4-bit rectangle of w x h pixels at video-memory unit (x, y), pixel (px,
// py) coloured by `colour` (0-15).
template <typename Colour>
void upload4(int x, int y, int w, int h, Colour colour) {
    std::vector<uint16_t> units(static_cast<size_t>(w / 4 * h));
    for (int py = 0; py < h; ++py)
        for (int ux = 0; ux < w / 4; ++ux) {
            uint16_t u = 0;
            for (int n = 0; n < 4; ++n) u = static_cast<uint16_t>(u | (colour(4 * ux + n, py) & 15) << (4 * n));
            units[static_cast<size_t>(py * (w / 4) + ux)] = u;
        }
    const PsxRect r{static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(w / 4),
                    static_cast<int16_t>(h)};
    psx_vram_load_image(&r, units.data());
}

inline void card_graphics_upload() {
    // Plane A: 256 tiles of page 6, a checker of two colours by tile number.
    // Odd tiles are half transparent, so plane B shows through.
    upload4(384, 0, 256, 256, [](int px, int py) {
        const int k = py / 16 * 16 + px / 16;
        return ((px / 4 + py / 4) & 1) ? 1 + k % 7 : k % 2 ? 0 : 8 + k % 7;
    });
    // Plane B: 64 tiles of page 22, diagonal stripes.
    upload4(384, 256, 256, 256, [](int px, int py) {
        const int k = py / 32 * 8 + px / 32;
        return ((px + py) / 8 % 2) ? 2 + k % 5 : 10;
    });
    // Glyph cells of page 25: a frame with a bar whose height is the code's.
    upload4(576, 256, 256, 256, [](int px, int py) {
        const int c = py / 8 * 32 + px / 8, x = px % 8, y = py % 8;
        if (c == 127) return 15;  // the gauge's full cell
        if (c == 32) return 0;
        if (x == 0 || y == 0) return 0;
        if (x == 7 || y == 7) return 14;
        return (y >= 7 - c % 7 || x == 1 + c % 5) ? 15 : 0;
    });
    // The sprite cache's pages 28-31: one pattern, a ring in each 16 x 16 cell.
    upload4(768, 256, 1024, 256, [](int px, int py) {
        const int x = (px + 8) % 16, y = (py + 8) % 16;
        const int d = (x - 8) * (x - 8) + (y - 8) * (y - 8);
        return d < 12 ? 3 : d < 40 ? 9 : d < 56 ? 1 : 0;
    });
}

// The frame image's 384 x 240 picture.
inline console::Rgba drawn_picture() {
    return console::capture_buffer(kEdramFrameImage, 512, console::display::kFormat5551, 384, 240);
}

inline uint64_t picture_hash(const console::Rgba& picture, const std::string& name) {
    if (const char* dir = std::getenv("MIRA2_PICTURES")) {
        // Written twice the size, to be looked at.
        console::Rgba big;
        big.width = picture.width * 2, big.height = picture.height * 2;
        big.pixels.resize(static_cast<size_t>(big.width * big.height * 4));
        for (int y = 0; y < big.height; ++y)
            for (int x = 0; x < big.width; ++x)
                for (int k = 0; k < 4; ++k)
                    big.pixels[static_cast<size_t>((y * big.width + x) * 4 + k)] =
                        picture.pixels[static_cast<size_t>((y / 2 * picture.width + x / 2) * 4 + k)];
        std::string error;
        EXPECT_TRUE(console::png_write(std::string(dir) + "/" + name + ".png", big, &error)) << error;
    }
    return console::rgba_hash(picture);
}

}  // namespace mira2_test
