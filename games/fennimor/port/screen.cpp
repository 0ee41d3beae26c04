// The module's forms of the platform layer's palette identifiers, picture
// crop and frame composition.
#include <cstdint>

#include "shell/graphics/fade_overlay.h"
#include "shell/graphics/sprites/sprite_manager.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/draw/env.h"
#include "shell/platform/psx/vram.h"
#include "shell/platform/util/singleton.h"

extern "C" {

// Palettes live in the rows y = 480 to 511, twenty a row; the shell's loads
// store at the identifiers of this rule, the one rule the module defines. A
// place above row 480 names no palette (0xFFFF).
uint16_t psx_clut_id(int32_t x, int32_t y) { return psx_clut_id_from_row480(x, y); }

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
