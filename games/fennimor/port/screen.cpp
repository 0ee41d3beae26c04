// The module's forms of the platform layer's palette identifiers and loads,
// picture crop and frame composition.
#include <cstdint>

#include "shell/graphics/fade_overlay.h"
#include "shell/graphics/sprites/sprite_manager.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/draw/env.h"
#include "shell/platform/psx/vram.h"
#include "shell/platform/util/singleton.h"

namespace {

constexpr int32_t kPaletteRowsFrom = 480;
constexpr int32_t kPalettesPerRow = 20;

// Rows of 16 colours from identifier `id` on, as far as the store reaches.
void store(uint16_t id, const uint16_t* colours, int32_t rows) {
    for (int32_t i = 0; i < rows; ++i) {
        const uint32_t row = static_cast<uint32_t>(id) + static_cast<uint32_t>(i);
        if (row >= kPsxClutRows) return;
        psx_clut_copy_opaque(psx_clut_row(row), colours + 16 * i, 16);
    }
}

}  // namespace

extern "C" {

// Palettes live in the rows y = 480 to 511, twenty a row. A place above row
// 480 names no palette of the store (the identifier lies past its end).
uint16_t psx_clut_id(int32_t x, int32_t y) {
    const int32_t id = (y - kPaletteRowsFrom) * kPalettesPerRow + x / 16;
    return id >= 0 ? static_cast<uint16_t>(id) : static_cast<uint16_t>(0xFFFF);
}

uint16_t psx_load_clut256(const uint16_t* colours, int32_t x, int32_t y) {
    const uint16_t id = psx_clut_id(x, y);
    store(id, colours, 16);
    return id;
}

uint16_t psx_load_clut16(const uint16_t* colours, int32_t x, int32_t y) {
    const uint16_t id = psx_clut_id(x, y);
    store(id, colours, 1);
    return id;
}

}  // extern "C"

// The picture's own margins: left 0, top 13, right 2, bottom 4.
void psx_screen_crop(int32_t mode, int32_t* left, int32_t* top, int32_t* right, int32_t* bottom) {
    if (mode == 1) return;
    *left = 0;
    *top = 13;
    *right = 2;
    *bottom = 4;
}

// The game's picture, the shell's fade, then the sprite manager's layers once
// (their tags cleared after): no network status or notice windows.
int32_t psx_frame_compose(int32_t index, int32_t width, int32_t height) {
    psx_frame_compose_picture(width, height);
    if (psx_frame_overlays_suppressed() == 0) {
        overlay_update();
        overlay_draw();
        CSpriteMng* m = CSharedInstance<CSpriteMng>::Acquire();
        m->DrawAll();
        m->ResetTags();
        CSharedInstance<CSpriteMng>::Release();
    }
    return index + 1;
}
