// The page store and the transfers of rectangles in and out of it.
#include "shell/platform/psx/vram.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "shell/platform/replaceable.h"
#include "shell/shell_reset.h"

namespace {

constexpr uint32_t kPagesBytes = kPsxVramPages * kPsxPageBytes;         // 0xB0000
constexpr uint32_t kClutBytes = kPsxClutRows * kPsxClutRowBytes;        // 0x11000

// Rows past the last that stay zero, so that a 256-colour read (16 rows) from
// any id of the store stays inside this block.
constexpr uint32_t kClutTailBytes = 15 * kPsxClutRowBytes;

// Pages, then the CLUT store; static, so zero at start and at a console address.
alignas(64) uint8_t g_store[kPagesBytes + kClutBytes + kClutTailBytes];

int page_of(int x, int y) {
    return (y / kPsxPageHeight) * kPsxVramPagesPerBand + (x - kPsxVramLeft) / kPsxPageWidth;
}

bool in_image(int x, int y) {
    return x >= kPsxVramLeft && x < kPsxVramRight && y >= 0 && y < kPsxVramBottom;
}

// The pixel at video-memory position (x, y), or null outside the emulated area.
uint16_t* pixel_at(int x, int y) {
    if (!in_image(x, y)) return nullptr;
    return psx_vram_page(page_of(x, y)) + (y % kPsxPageHeight) * kPsxPageWidth + x % kPsxPageWidth;
}

// Stores the w x h block at (x, y), read from `pixels` at (sx, sy) with rows of
// `stride` pixels: clipped to the emulated area, then cut at page edges.
void write_block(int x, int y, int w, int h, const uint16_t* pixels, int sx, int sy, int stride) {
    const int x0 = std::max(x, kPsxVramLeft), x1 = std::min(x + w, kPsxVramRight);
    const int y0 = std::max(y, 0), y1 = std::min(y + h, kPsxVramBottom);
    if (x0 >= x1 || y0 >= y1) return;
    for (int row = y0; row < y1;) {
        const int band_line = row % kPsxPageHeight;
        const int piece_h = std::min(y1 - row, kPsxPageHeight - band_line);
        for (int col = x0; col < x1;) {
            const int page_col = col % kPsxPageWidth;
            const int piece_w = std::min(x1 - col, kPsxPageWidth - page_col);
            psx_vram_page_write(psx_vram_page(page_of(col, row)), pixels, page_col, band_line, piece_w,
                                piece_h, sx + (col - x), sy + (row - y), stride);
            col += piece_w;
        }
        row += piece_h;
    }
}

}  // namespace

void psx_vram_reset() { std::memset(g_store, 0, sizeof g_store); }

uint16_t* psx_vram_page(int page) {
    if (page < 0 || page >= kPsxVramPages) return nullptr;
    return reinterpret_cast<uint16_t*>(g_store + static_cast<uint32_t>(page) * kPsxPageBytes);
}

uint16_t* psx_clut_row(uint32_t id) {
    if (id >= kPsxClutRows) return nullptr;
    return reinterpret_cast<uint16_t*>(g_store + kPagesBytes + id * kPsxClutRowBytes);
}

extern "C" {

SHELL_REPLACEABLE int32_t psx_vram_clear() {
    std::memset(g_store, 0, kPagesBytes + kClutBytes);
    return 0;
}

int32_t psx_vram_page_write(uint16_t* page, const uint16_t* pixels, int32_t x, int32_t y, int32_t w,
                            int32_t h, int32_t source_x, int32_t source_y, int32_t stride) {
    for (int32_t i = 0; i < h; ++i) {
        const int32_t line = y + i;
        if (line < 0 || line >= kPsxPageHeight) continue;
        for (int32_t j = 0; j < w; ++j) {
            const int32_t col = x + j;
            if (col < 0 || col >= kPsxPageWidth) continue;
            // The pixels may lie at any byte address (image data inside a
            // file read into memory): read each one bytewise.
            const int64_t at = static_cast<int64_t>(source_y + i) * stride + source_x + j;
            std::memcpy(&page[line * kPsxPageWidth + col], reinterpret_cast<const uint8_t*>(pixels) + at * 2, 2);
        }
    }
    return 0;
}

SHELL_REPLACEABLE int32_t psx_vram_load_image(const PsxRect* rect, const uint16_t* pixels) {
    write_block(rect->x, rect->y, rect->w, rect->h, pixels, 0, 0, rect->w);
    return 0;
}

int32_t psx_vram_load_image_alt(const PsxRect* rect, const uint16_t* pixels) {
    return psx_vram_load_image(rect, pixels);
}

SHELL_REPLACEABLE int32_t psx_vram_load_image_flip16(const PsxRect* rect, const uint16_t* pixels) {
    const int lines = rect->h / 16 * 16;
    for (int s = 0; s < lines; ++s) {
        const int line = rect->y + s / 16 * 16 + 15 - s % 16;
        write_block(rect->x, line, rect->w, 1, pixels, 0, s, rect->w);
    }
    return 0;
}

SHELL_REPLACEABLE int32_t psx_vram_store_image(const PsxRect* rect, uint16_t* pixels) {
    for (int i = 0; i < rect->h; ++i)
        for (int j = 0; j < rect->w; ++j) {
            const uint16_t* p = pixel_at(rect->x + j, rect->y + i);
            *pixels++ = p ? *p : 0;
        }
    return 0;
}

// The destination is one page: rows and columns stop at its edges. Source
// pixels are read at their own positions (0 outside the emulated area), and
// the source is read whole before anything is written, so overlapping moves
// copy what was there.
SHELL_REPLACEABLE int32_t psx_vram_move_image(const PsxRect* rect, int32_t x, int32_t y) {
    if (!in_image(x, y) || rect->w <= 0 || rect->h <= 0) return 0;
    const int w = std::min<int>(rect->w, kPsxPageWidth - x % kPsxPageWidth);
    const int h = std::min<int>(rect->h, kPsxPageHeight - y % kPsxPageHeight);
    std::vector<uint16_t> block(static_cast<size_t>(w) * h);
    for (int i = 0; i < h; ++i)
        for (int j = 0; j < w; ++j) {
            const uint16_t* p = pixel_at(rect->x + j, rect->y + i);
            block[static_cast<size_t>(i) * w + j] = p ? *p : 0;
        }
    psx_vram_page_write(psx_vram_page(page_of(x, y)), block.data(), x % kPsxPageWidth,
                        y % kPsxPageHeight, w, h, 0, 0, w);
    return 0;
}

// Frame-image pixels outside its 512 x 256 are not copied.
SHELL_REPLACEABLE int32_t psx_frame_image_to_vram(const PsxRect* position, const PsxRect* rect) {
    const auto* image = reinterpret_cast<const uint16_t*>(console::edram() + kPsxFrameImageOffset);
    for (int i = 0; i < rect->h; ++i) {
        const int sy = position->y + i;
        if (sy < 0 || sy >= kPsxFrameImageHeight) continue;
        for (int j = 0; j < rect->w; ++j) {
            const int sx = position->x + j;
            uint16_t* p = pixel_at(rect->x + j, rect->y + i);
            if (p != nullptr && sx >= 0 && sx < kPsxFrameImageWidth)
                *p = image[sy * kPsxFrameImageWidth + sx];
        }
    }
    return 0;
}

void psx_image_upload_done() {}
void psx_texture_upload_done() {}
void psx_clut_upload_done() {}

}  // extern "C"
