// The page and CLUT stores and the uploads by rectangle.
#include "games/galvo/engine/video/vram.h"

#include <algorithm>

namespace galvo {
namespace {

constexpr uint32_t kPagesBytes = kPageSlots * kPageBytes;                        // 1 MB
constexpr uint32_t kClutBytes = kClutSlots * kClutSlotColours * sizeof(uint16_t);  // 8 KB

// Pages, then the CLUTs; static, so zero at start and at a console address,
// and aligned for the graphics engine's texture and CLUT loads.
alignas(64) uint8_t g_store[kPagesBytes + kClutBytes];

// One piece of an upload: the part of the rectangle that lies in one page.
struct Piece {
    uint16_t* page;
    int32_t c0, r0, w, h;  // where it lies in the page
    int32_t sx, sy;        // where its first pixel lies in the caller's rectangle
};

// Calls `write` for every piece of the rectangle that lies in the store: the
// rectangle is first cut to x 64-1023, y 0-511 (what lies outside has no
// storage), then split at page borders, row pieces outside, column pieces
// inside.
template <typename Write>
void for_each_piece(const PsxRect& rect, Write write) {
    const int32_t x0 = std::max<int32_t>(rect.x, kVramLeft), x1 = std::min<int32_t>(rect.x + rect.w, kVramRight);
    const int32_t y0 = std::max<int32_t>(rect.y, 0), y1 = std::min<int32_t>(rect.y + rect.h, kVramBottom);
    for (int32_t y = y0; y < y1;) {
        const int32_t r0 = y % kPageHeight;
        const int32_t h = std::min(y1 - y, kPageHeight - r0);
        for (int32_t x = x0; x < x1;) {
            const int32_t c0 = x % kPageWidth;
            const int32_t w = std::min(x1 - x, kPageWidth - c0);
            const int32_t slot = (y / kPageHeight) * kPageSlotsPerBand + (x - kVramLeft) / kPageWidth;
            write(Piece{vram_page(slot), c0, r0, w, h, x - rect.x, y - rect.y});
            x += w;
        }
        y += h;
    }
}

}  // namespace

uint16_t* vram_page(int32_t slot) {
    if (slot < 0 || slot >= kPageSlots) return nullptr;
    return reinterpret_cast<uint16_t*>(g_store + static_cast<uint32_t>(slot) * kPageBytes);
}

uint16_t* clut_slot(int32_t id) {
    if (id < 0 || id >= kClutSlots) return nullptr;
    return reinterpret_cast<uint16_t*>(g_store + kPagesBytes) + id * kClutSlotColours;
}

void vram_page_write(uint16_t* page, const void* pixels, int32_t c0, int32_t r0, int32_t w, int32_t h,
                     int32_t source_x, int32_t source_y, int32_t stride) {
    if (page == nullptr) return;
    const auto* bytes = static_cast<const uint8_t*>(pixels);
    for (int32_t i = 0; i < h; ++i) {
        const int32_t r = r0 + i;
        if (r < 0 || r >= kPageHeight) continue;
        for (int32_t j = 0; j < w; ++j) {
            const int32_t c = c0 + j;
            if (c < 0 || c >= kPageWidth) continue;
            const int64_t at = (int64_t{source_y} + i) * stride + source_x + j;
            const uint8_t* p = bytes + at * 2;
            page[vram_swizzle_index(uint32_t(c), uint32_t(r))] = static_cast<uint16_t>(p[0] | p[1] << 8);
        }
    }
}

int32_t vram_load_image(const PsxRect* rect, const void* pixels) {
    for_each_piece(*rect, [&](const Piece& p) {
        vram_page_write(p.page, pixels, p.c0, p.r0, p.w, p.h, p.sx, p.sy, rect->w);
    });
    return 0;
}

// Each piece is written in whole bands of 16 rows, each band upside down;
// rows after the piece's last whole band are not written.
void vram_load_image_band_flipped(const PsxRect* rect, const void* pixels) {
    for_each_piece(*rect, [&](const Piece& p) {
        for (int32_t band = 0; band < p.h / 16; ++band)
            for (int32_t k = 0; k < 16; ++k)
                vram_page_write(p.page, pixels, p.c0, p.r0 + band * 16 + (15 - k), p.w, 1, p.sx,
                                p.sy + band * 16 + k, rect->w);
    });
}

int32_t draw_sync(int32_t) { return 0; }
int32_t vram_clear_rect(const PsxRect*, uint32_t) { return 0; }
void vram_upload_done() {}
void clut_upload_done() {}

}  // namespace galvo
