// Test views of the graphics engine, and its command log.
#include "console/graphics/ge_testhooks.h"

#include <cstring>

#include "console/graphics/ge_state.h"
#include "console/kernel/memory.h"
#include "console/graphics/render.h"
#include "console/graphics/render_vector.h"
#include "console/kernel/services.h"

namespace console::test {

// Returns the old setting so that a test can put it back afterwards; wide_lanes and pixels work
// the same way.
bool vector_paths(bool on) {
    const bool was = ge::g_vector_paths;
    ge::g_vector_paths = on;
    return was;
}

bool wide_lanes(bool on) {
    const bool was = ge::g_wide_lanes;
    ge::g_wide_lanes = on;
    return was;
}

bool wide_lanes_available() { return ge::g_host_avx2; }

bool pixels(bool on) {
    const bool was = ge::g_pixels;
    ge::g_pixels = on;
    return was;
}

uint16_t edram_pixel16(uint32_t offset, int x, int y, int stride) {
    if (x < 0 || y < 0 || stride <= 0) return 0;
    // Computed in 64 bits so that large coordinates can't wrap past the bounds check below. With
    // offset 0x1000, stride 512 and pixel (2, 1), it gives 4096 + 514 * 2 = 5124.
    const uint64_t at = offset + (uint64_t(y) * uint64_t(stride) + uint64_t(x)) * 2;
    if (at + 2 > kEdramSize) return 0;
    uint16_t v;
    // Copied bytewise because an odd offset would make a 16-bit read misaligned.
    std::memcpy(&v, edram() + at, 2);
    return v;
}

uint32_t edram_pixel_rgba(uint32_t offset, int x, int y, int stride) {
    // The format is fixed at 1, whatever format the buffer was drawn in.
    return ge::pack8888(ge::decode_color(1, edram_pixel16(offset, x, y, stride)));
}

GeCounters ge_counters() {
    const ge::Counters& c = ge::engine().counters;
    // Filled by position, so the order must follow the fields of GeCounters.
    return {c.lists, c.draws, c.primitives, c.texture_binds, c.clut_loads, c.clears, c.overflows};
}
void ge_counters_reset() { ge::engine().counters = {}; }

void ge_log(bool on) {
    ge::engine().logging = on;
    // Cleared on switching on, not off, so the lines can still be read after logging stops.
    if (on) ge::engine().log.clear();
}
std::vector<std::string> ge_log_lines() { return ge::engine().log; }

}  // namespace console::test

namespace console::internal {

const TestLog kGraphicsCommandLog{"graphics commands",
                                  [](bool on) {
                                      ge::engine().logging = on;
                                      if (on) ge::engine().log.clear();
                                  },
                                  [] { return ge::engine().log.size(); }};

}  // namespace console::internal
