/*
 * Gathers the rectangle into a temporary buffer in one-line pieces, marks the pixels there, then
 * writes them to the destination in the same pieces. An empty or negative size returns before the
 * buffer is sized.
 */
#include "games/morevant/port/video/layer/image_moves.h"

#include <algorithm>
#include <vector>

#include "shell/platform/psx/vram.h"

namespace morevant {

int32_t vram_move_image(const PsxRect* rect, int32_t x, int32_t y) {
    if (rect->w <= 0 || rect->h <= 0) return 0;
    constexpr int16_t kPiece = 16;
    std::vector<uint16_t> pixels(static_cast<size_t>(rect->w) * rect->h);
    for (int16_t i = 0; i < rect->h; ++i)
        for (int16_t j = 0; j < rect->w; j += kPiece) {
            // The last piece of a line is cut to what remains: a width of 40 gives pieces of 16,
            // 16 and 8.
            const PsxRect piece{static_cast<int16_t>(rect->x + j), static_cast<int16_t>(rect->y + i),
                                std::min<int16_t>(kPiece, static_cast<int16_t>(rect->w - j)), 1};
            psx_vram_store_image(&piece, &pixels[static_cast<size_t>(i) * rect->w + j]);
        }
    // For example 0x1234 is written as 0x9234.
    for (uint16_t& p : pixels)
        if (p != 0) p |= 0x8000;
    for (int16_t i = 0; i < rect->h; ++i)
        for (int16_t j = 0; j < rect->w; j += kPiece) {
            const PsxRect piece{static_cast<int16_t>(x + j), static_cast<int16_t>(y + i),
                                std::min<int16_t>(kPiece, static_cast<int16_t>(rect->w - j)), 1};
            psx_vram_load_image(&piece, &pixels[static_cast<size_t>(i) * rect->w + j]);
        }
    return 0;
}

}  // namespace morevant
