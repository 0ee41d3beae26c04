// Where the engine's picture lands on the shown screen, and what a box of it
// shows. The picture is 384 x 240. On a new stick the display mode is 3 and
// the screen size full screen: the picture's lines 12 to 231 (12 cut at the
// top, 8 at the bottom) fill the whole 480 x 272 screen, so a point (x, y) of
// the picture lies at (x * 480 / 384, (y - 12) * 272 / 220).
#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>

#include "console/host/headless/screenshot.h"

namespace galvo_test {

constexpr int kCutTop = 12, kShownLines = 240 - 12 - 8;

struct Box {
    int x0, y0, x1, y1;  // picture pixels
};
inline int screen_x(int x) { return x * 480 / 384; }
inline int screen_y(int y) { return (y - kCutTop) * 272 / kShownLines; }
inline int area(const Box& b) { return (screen_x(b.x1) - screen_x(b.x0)) * (screen_y(b.y1) - screen_y(b.y0)); }

// The screen pixels of the box for which `counts` (red, green, blue) holds.
inline int pixels_where(const console::Rgba& f, const Box& b, const std::function<bool(int, int, int)>& counts) {
    int n = 0;
    for (int y = std::max(0, screen_y(b.y0)); y < std::min(f.height, screen_y(b.y1)); ++y)
        for (int x = std::max(0, screen_x(b.x0)); x < std::min(f.width, screen_x(b.x1)); ++x) {
            const uint8_t* p = &f.pixels[(size_t(y) * f.width + x) * 4];
            if (counts(p[0], p[1], p[2])) ++n;
        }
    return n;
}

struct Colour {
    uint8_t r, g, b;
};
// A 15-bit colour's parts as the screen shows them (c * 255 / 31).
constexpr Colour five(int r, int g, int b) {
    return Colour{uint8_t(r * 255 / 31), uint8_t(g * 255 / 31), uint8_t(b * 255 / 31)};
}

// Pixels of the box within 12 of the colour in each channel.
inline int pixels_of(const console::Rgba& f, const Box& b, Colour c) {
    const auto near = [](int a, int e) { return a - e <= 12 && e - a <= 12; };
    return pixels_where(f, b, [&](int r, int g, int bl) { return near(r, c.r) && near(g, c.g) && near(bl, c.b); });
}

// Pixels of the box brighter than dark grey.
inline int lit_pixels(const console::Rgba& f, const Box& b) {
    return pixels_where(f, b, [](int r, int g, int bl) { return r + g + bl > 60; });
}

}  // namespace galvo_test
