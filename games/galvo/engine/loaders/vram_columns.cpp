// Image data in 64-pixel columns into the emulated video memory.
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/video/vram.h"

namespace galvo {

namespace {
constexpr int32_t kColumnRowBytes = kPageWidth * 2;
}  // namespace

void vram_column_upload(int32_t code, int32_t row, int32_t count, const void* data) {
    if (code < 0 || row < 0 || row >= kPageHeight || count <= 0 || data == nullptr) return;
    const auto* from = static_cast<const uint8_t*>(data);
    int32_t x = (code % 16) * kPageWidth;
    const int32_t y0 = (code / 16) * kPageHeight;
    int32_t y = y0 + row;
    int32_t column_rows = kPageHeight - row;
    // Whole columns while the count holds them; the first starts at `row`.
    while (count >= column_rows * kColumnRowBytes) {
        const PsxRect rect{static_cast<int16_t>(x), static_cast<int16_t>(y), kPageWidth, static_cast<int16_t>(column_rows)};
        vram_load_image(&rect, from);
        from += column_rows * kColumnRowBytes;
        count -= column_rows * kColumnRowBytes;
        x += kPageWidth;
        y = y0;
        column_rows = kPageHeight;
    }
    const int32_t rest_rows = count / kColumnRowBytes;
    if (rest_rows > 0) {
        const PsxRect rect{static_cast<int16_t>(x), static_cast<int16_t>(y), kPageWidth, static_cast<int16_t>(rest_rows)};
        vram_load_image(&rect, from);
    }
}

}  // namespace galvo
