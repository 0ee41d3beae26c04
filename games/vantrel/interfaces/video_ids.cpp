// The configuration's video-memory identifiers: texture pages of 64 x 256
// from x 384 in rows of ten (pages 0-19), and colour tables of 16 colours in
// rows of twenty from video memory row 480. The upload of a texture page
// stores it in the platform layer's page its identifier names, since the
// renderer reads pages by the identifier's low five bits.
#include <algorithm>

#include "shell/platform/psx/vram.h"

namespace {

constexpr int32_t kPageLeft = 384;
constexpr int32_t kPagesPerBand = 10;
constexpr int32_t kPages = 2 * kPagesPerBand;

int32_t page_number(int32_t x, int32_t y) { return (y / kPsxPageHeight) * kPagesPerBand + (x - kPageLeft) / kPsxPageWidth; }

// 16-bit units of a row of w pixels in a pixel mode (0 4-bit, 1 8-bit, 2 direct).
int32_t row_units(int32_t mode, int32_t w) { return mode == 0 ? w / 4 : mode == 1 ? w / 2 : w; }

}  // namespace

extern "C" {

uint16_t psx_tpage_id(int32_t mode, int32_t blend, int32_t x, int32_t y) {
    return static_cast<uint16_t>(mode << 7 | blend << 5 | (page_number(x, y) & 0x1F));
}

uint16_t psx_clut_id(int32_t x, int32_t y) { return psx_clut_id_from_row480(x, y); }

uint16_t psx_load_tpage(const uint16_t* pixels, int32_t mode, int32_t blend, int32_t x, int32_t y, int32_t w,
                        int32_t h) {
    const int32_t units = row_units(mode, w);
    if (pixels != nullptr && units > 0 && h > 0 && x >= kPageLeft && y >= 0) {
        // Cut at page edges: each piece goes to the page of its corner.
        for (int32_t row = y; row < y + h;) {
            const int32_t line = row % kPsxPageHeight;
            const int32_t piece_h = std::min(y + h - row, kPsxPageHeight - line);
            for (int32_t col = x; col < x + units;) {
                const int32_t page_col = (col - kPageLeft) % kPsxPageWidth;
                const int32_t piece_w = std::min(x + units - col, kPsxPageWidth - page_col);
                const int32_t page = page_number(col, row);
                if (page < kPages)
                    psx_vram_page_write(psx_vram_page(page), pixels, page_col, line, piece_w, piece_h, col - x,
                                        row - y, units);
                col += piece_w;
            }
            row += piece_h;
        }
    }
    return psx_tpage_id(mode, blend, x, y);
}

}  // extern "C"
