// The TIM reader: finds the CLUT and image blocks of an image file in place.
// Layout: identifier at 0, flag word at 4 (bits 0-2 pixel mode), the CLUT
// block at 8 (length counting its 12 header bytes, rectangle, colours), then
// the image block (length, rectangle, pixels).
#include <cstring>

#include "shell/platform/psx/vram.h"

namespace {

PsxTimInfo g_info{};

uint32_t word_at(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

// Bytes of 16-bit data the rectangle at `p` describes, or -1 when negative.
int64_t data_bytes(const uint8_t* p) {
    PsxRect r;
    std::memcpy(&r, p, sizeof r);
    if (r.w < 0 || r.h < 0) return -1;
    return int64_t{r.w} * r.h * 2;
}

}  // namespace

extern "C" {

int32_t psx_tim_open(const void* tim) {
    g_info = {};
    if (tim == nullptr) return -1;
    const auto* t = static_cast<const uint8_t*>(tim);
    const uint32_t clut_length = word_at(t + 8);
    if (clut_length < 12) return -1;
    g_info.mode = static_cast<int32_t>(word_at(t + 4) & 7);
    g_info.clut_rect = psx_link_to(t + 12);
    g_info.clut_data = psx_link_to(t + 20);
    const uint8_t* image_rect = t + (clut_length & ~3u) + 12;
    g_info.image_rect = psx_link_to(image_rect);
    g_info.image_data = psx_link_to(image_rect + 8);
    return 0;
}

PsxTimInfo* psx_tim_read(PsxTimInfo* info) {
    *info = g_info;
    return info;
}

int32_t psx_tim_check(const void* tim, uint32_t size) {
    if (tim == nullptr || size < 20) return -1;
    const auto* t = static_cast<const uint8_t*>(tim);
    const int64_t clut_length = word_at(t + 8);
    const int64_t clut_data = data_bytes(t + 12);
    if (clut_length < 12 || 8 + clut_length > size || clut_data < 0 || clut_data > clut_length - 12)
        return -1;
    const int64_t image = 8 + (clut_length & ~int64_t{3});
    if (image + 12 > size) return -1;
    const int64_t image_data = data_bytes(t + image + 4);
    if (image_data < 0 || image + 12 + image_data > size) return -1;
    return 0;
}

}  // extern "C"
