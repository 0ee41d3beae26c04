// The texture-page and CLUT identifiers of the engine's store, the CLUT loads
// and the texture-page upload.

#include "games/galvo/engine/video/vram.h"

namespace galvo {
namespace {

// `count` colours from `colours` into the CLUT store from slot `id` on, each
// non-zero colour with bit 15 set; colours that would land outside slots
// 0-255 are left out.
void clut_store(int32_t id, const void* colours, int32_t count) {
    const auto* bytes = static_cast<const uint8_t*>(colours);
    for (int32_t i = 0; i < count; ++i) {
        uint16_t* slot = clut_slot(id + i / kClutSlotColours);
        if (slot == nullptr) continue;
        const uint16_t c = static_cast<uint16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
        slot[i % kClutSlotColours] = c != 0 ? static_cast<uint16_t>(c | 0x8000) : 0;
    }
}

}  // namespace

uint16_t clut_id(int32_t x, int32_t y) {
    return static_cast<uint16_t>((y * 16 + x / 16 - kClutFirstRow * 16) & 0xFFFF);
}

uint16_t tpage_id(int32_t mode, int32_t blend, int32_t x, int32_t y) {
    const int32_t slot = (y / kPageHeight) * kPageSlotsPerBand + (x - kVramLeft) / kPageWidth;
    return static_cast<uint16_t>((mode << 7 | blend << 5 | slot) & 0xFFFF);
}

uint16_t clut_load256(const void* colours, int32_t x, int32_t y) {
    const uint16_t id = clut_id(x, y);
    clut_store(id, colours, 256);
    return id;
}

uint16_t clut_load16(const void* colours, int32_t x, int32_t y) {
    const uint16_t id = clut_id(x, y);
    clut_store(id, colours, 16);
    return id;
}

uint16_t tpage_load(const void* pixels, int32_t mode, int32_t blend, int32_t x, int32_t y, int32_t width,
                    int32_t height) {
    const PsxRect rect{static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(width / 4),
                       static_cast<int16_t>(height)};
    vram_load_image(&rect, pixels);
    return tpage_id(mode, blend, x, y);
}

}  // namespace galvo
