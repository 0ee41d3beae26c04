// The shown frame as RGBA, its hash, captures at chosen vertical blanks and
// the periodic screenshots of a run.
#include "console/host/headless/screenshot.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>

#include "console/graphics/display.h"
#include "console/kernel/services.h"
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

namespace console::internal {

namespace {
std::map<uint32_t, Rgba> g_captures;    // vblank -> frame (empty until taken)
bool g_screenshot_error_reported = false;
}  // namespace

void screenshot_reset() {
    g_captures.clear();
    g_screenshot_error_reported = false;
}

// At every vertical blank, after the shown buffer was updated.
void screenshot_on_vblank(uint32_t vblank) {
    auto it = g_captures.find(vblank);
    if (it != g_captures.end()) it->second = capture_shown();
    const uint32_t every = config().screenshot_every;
    if (every == 0 || vblank % every != 0) return;
    const std::string dir = config().out_dir.empty() ? std::string(".") : config().out_dir;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    char name[40];
    std::snprintf(name, sizeof name, "frame_%u.png", vblank);
    std::string error;
    if (!png_write((std::filesystem::path(dir) / name).string(), capture_shown(), &error) &&
        !g_screenshot_error_reported) {
        std::fprintf(stderr, "screenshot: %s\n", error.c_str());
        g_screenshot_error_reported = true;
    }
}

}  // namespace console::internal

namespace console::test {

void capture_at_vblank(uint32_t vblank) { internal::g_captures.emplace(vblank, Rgba{}); }

Rgba shown_at(uint32_t vblank) {
    auto it = internal::g_captures.find(vblank);
    return it == internal::g_captures.end() ? Rgba{} : it->second;
}

}  // namespace console::test
