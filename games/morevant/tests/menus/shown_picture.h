// What the menus' end-to-end tests read of the screen: the frame shown at the
// next vertical blank, and the pixels of a part of it by the frame's own
// coordinates (the 256 x 232 lines of the frame from line 8 on, where the
// cells' rows begin, which the default screen size stretches over the whole
// screen).
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "console/host/headless/headless_testhooks.h"
#include "games/morevant/tests/program/program_fixture.h"

namespace morevant::test {

inline console::Rgba picture_now() {
    const uint32_t at = vcount() + 1;
    console::test::capture_at_vblank(at);
    frames(3);
    return console::test::shown_at(at);
}

// The screen row that shows the frame's line y.
inline int screen_row(const console::Rgba& f, int y) { return std::clamp((y - 8) * f.height / 232, 0, f.height); }

// The pixels (red, green, blue bytes) of the frame's x0 <= x < x1, y0 <= y <
// y1 for which `count` holds.
template <class Count>
int pixels_where(const console::Rgba& f, int x0, int y0, int x1, int y1, Count count) {
    int n = 0;
    for (int y = screen_row(f, y0); y < screen_row(f, y1); ++y)
        for (int x = x0 * f.width / 256; x < x1 * f.width / 256; ++x)
            n += count(&f.pixels[(static_cast<size_t>(y) * f.width + x) * 4]) ? 1 : 0;
    return n;
}

// The lit pixels there (brighter than dark grey).
inline int lit(const console::Rgba& f, int x0, int y0, int x1, int y1) {
    return pixels_where(f, x0, y0, x1, y1, [](const uint8_t* p) { return p[0] + p[1] + p[2] > 60; });
}

}  // namespace morevant::test
