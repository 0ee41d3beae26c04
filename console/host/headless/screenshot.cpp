// The shown frame as RGBA and its hash.
#include "console/host/headless/screenshot.h"

#include <cstring>

#include "console/graphics/display.h"
#include "console/kernel/memory.h"
#include "console/graphics/render.h"

namespace console {

Rgba capture_buffer(uint32_t edram_offset, int stride, int pixel_format, int width, int height) {
    Rgba out;
    out.width = width;
    out.height = height;
    out.pixels.assign(size_t(width) * size_t(height) * 4, 0);
    const int bpp = pixel_format == display::kFormat8888 ? 4 : 2;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* d = &out.pixels[(size_t(y) * size_t(width) + size_t(x)) * 4];
            d[3] = 255;  // the display shows no alpha
            const uint64_t at = edram_offset + (uint64_t(y) * uint64_t(stride) + uint64_t(x)) * uint64_t(bpp);
            if (x >= stride || at + uint64_t(bpp) > kEdramSize) continue;  // outside video memory: black
            uint32_t raw = 0;
            std::memcpy(&raw, edram() + at, size_t(bpp));
            const ge::Color8 c = ge::decode_color(pixel_format, raw);
            d[0] = uint8_t(c.r);
            d[1] = uint8_t(c.g);
            d[2] = uint8_t(c.b);
        }
    }
    return out;
}

Rgba capture_shown() {
    const display::Shown s = display::shown();
    const uint32_t offset = s.address >= kEdramBase ? s.address - kEdramBase : s.address;
    return capture_buffer(offset, s.line_width, s.pixel_format, kScreenWidth, kScreenHeight);
}

uint64_t rgba_hash(const Rgba& picture) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (uint8_t b : picture.pixels) {
        h ^= b;
        h *= 0x100000001b3ull;
    }
    return h;
}

}  // namespace console
