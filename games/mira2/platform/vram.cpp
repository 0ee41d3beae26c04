// The page store and the transfers of rectangles in and out of it.
#include "games/mira2/platform/vram.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "console/kernel/memory.h"
#include "shell/platform/psx/vram.h"

namespace mira2 {
namespace {

constexpr uint32_t kPagesBytes = kPages * kPageBytes;              // 1 MB
constexpr uint32_t kClutBytes = kClutRows * kClutRowBytes;         // 1 MB
constexpr uint32_t kClutTailBytes = 15 * kClutRowBytes;

// Pages, then the palette store; static, so zero at start and at a console address.
alignas(64) uint8_t g_store[kPagesBytes + kClutBytes + kClutTailBytes];

// A rectangle cut to the video-memory area, with where its first pixel lies in
// the caller's pixels.
struct Clipped {
    int32_t x, y, w, h;   // inside the area
    int32_t sx, sy;       // offset of (x, y) in the source rectangle
    bool empty() const { return w <= 0 || h <= 0; }
};

Clipped clip(int32_t x, int32_t y, int32_t w, int32_t h) {
    const int32_t x0 = std::max(x, 0), x1 = std::min(x + w, kVramWidth);
    const int32_t y0 = std::max(y, 0), y1 = std::min(y + h, kVramHeight);
    return {x0, y0, x1 - x0, y1 - y0, x0 - x, y0 - y};
}

uint16_t* pixel_at(int32_t x, int32_t y) {
    if (x < 0 || x >= kVramWidth || y < 0 || y >= kVramHeight) return nullptr;
    return vram_page(page_of(x, y)) + (y % kPageHeight) * kPageWidth + x % kPageWidth;
}

// Writes the clipped rectangle page by page: chunks end at page edges, each
// written by the shell's page writer from the source at its own offset.
void write_split(const Clipped& c, const uint16_t* pixels, int32_t stride) {
    for (int32_t yo = 0; yo < c.h;) {
        const int32_t py = (c.y + yo) % kPageHeight;
        const int32_t ch = std::min(c.h - yo, kPageHeight - py);
        for (int32_t xo = 0; xo < c.w;) {
            const int32_t px = (c.x + xo) % kPageWidth;
            const int32_t cw = std::min(c.w - xo, kPageWidth - px);
            psx_vram_page_write(vram_page(page_of(c.x + xo, c.y + yo)), pixels, px, py, cw, ch, c.sx + xo,
                                c.sy + yo, stride);
            xo += cw;
        }
        yo += ch;
    }
}

}  // namespace

uint16_t* vram_page(int32_t page) {
    if (page < 0 || page >= kPages) return nullptr;
    return reinterpret_cast<uint16_t*>(g_store + static_cast<uint32_t>(page) * kPageBytes);
}

uint16_t* clut_row(uint32_t id) {
    if (id >= kClutRows) return nullptr;
    return reinterpret_cast<uint16_t*>(g_store + kPagesBytes + id * kClutRowBytes);
}

}  // namespace mira2

using namespace mira2;

extern "C" {

int32_t psx_vram_clear() {
    std::memset(g_store, 0, kPagesBytes + kClutBytes);
    return 0;
}

// What lies past x 1024 or y 512 (or before 0) is not written.
int32_t psx_vram_load_image(const PsxRect* rect, const uint16_t* pixels) {
    const Clipped c = clip(rect->x, rect->y, rect->w, rect->h);
    if (!c.empty()) write_split(c, pixels, rect->w);
    return 0;
}

// Bands of 16 source rows, each band's rows written bottom up; a last band of
// fewer than 16 rows is not written (its rows would land outside the rectangle).
int32_t psx_vram_load_image_flip16(const PsxRect* rect, const uint16_t* pixels) {
    const int32_t lines = rect->h / 16 * 16;
    for (int32_t s = 0; s < lines; ++s) {
        const Clipped c = clip(rect->x, rect->y + s / 16 * 16 + 15 - s % 16, rect->w, 1);
        if (!c.empty()) write_split({c.x, c.y, c.w, c.h, c.sx, s}, pixels, rect->w);
    }
    return 0;
}

// Positions outside the area read as 0.
int32_t psx_vram_store_image(const PsxRect* rect, uint16_t* pixels) {
    for (int32_t i = 0; i < rect->h; ++i)
        for (int32_t j = 0; j < rect->w; ++j) {
            const uint16_t* p = pixel_at(rect->x + j, rect->y + i);
            *pixels++ = p ? *p : 0;
        }
    return 0;
}

// One page to one page: the source from its top-left corner's page at that
// corner's offsets, the destination in the page of (x, y); the block is cut at
// the edges of both pages. The source is read whole first, so overlapping
// moves copy what was there.
int32_t psx_vram_move_image(const PsxRect* rect, int32_t x, int32_t y) {
    const uint16_t* from = pixel_at(rect->x, rect->y);
    if (from == nullptr || pixel_at(x, y) == nullptr || rect->w <= 0 || rect->h <= 0) return 0;
    const int32_t fx = rect->x % kPageWidth, fy = rect->y % kPageHeight;
    const int32_t tx = x % kPageWidth, ty = y % kPageHeight;
    const int32_t w = std::min({int32_t{rect->w}, kPageWidth - fx, kPageWidth - tx});
    const int32_t h = std::min({int32_t{rect->h}, kPageHeight - fy, kPageHeight - ty});
    std::vector<uint16_t> block(static_cast<size_t>(w) * h);
    for (int32_t i = 0; i < h; ++i) std::memcpy(&block[size_t(i) * w], from + i * kPageWidth, size_t(w) * 2);
    psx_vram_page_write(vram_page(page_of(x, y)), block.data(), tx, ty, w, h, 0, 0, w);
    return 0;
}

// From the frame image (512 x 256, 1024-byte rows) at `position` into the
// rectangle, split at page edges as the loads are; frame-image pixels outside
// it and video-memory positions outside the area are left out.
int32_t psx_frame_image_to_vram(const PsxRect* position, const PsxRect* rect) {
    const auto* image = reinterpret_cast<const uint16_t*>(console::edram() + kPsxFrameImageOffset);
    const int32_t x0 = std::max<int32_t>(0, -position->x), y0 = std::max<int32_t>(0, -position->y);
    const int32_t w = std::min<int32_t>(rect->w, kPsxFrameImageWidth - position->x) - x0;
    const int32_t h = std::min<int32_t>(rect->h, kPsxFrameImageHeight - position->y) - y0;
    if (w <= 0 || h <= 0) return 0;
    Clipped c = clip(rect->x + x0, rect->y + y0, w, h);
    if (c.empty()) return 0;
    c.sx += position->x + x0;
    c.sy += position->y + y0;
    write_split(c, image, kPsxFrameImageWidth);
    return 0;
}

}  // extern "C"
