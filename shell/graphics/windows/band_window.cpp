/*
 * Draws a white band that grows out from the screen's centre line as its animated thickness nears
 * the full size picked in Setup.
 */
#include "shell/graphics/windows/band_window.h"

#include "shell/graphics/sprites/texture_manager.h"
#include "shell/graphics/windows/widget.h"

int CBandWindow::Setup(int32_t layer_, int32_t orientation_) {
    height.value = height.target = 0;
    height.frames = 0;
    layer = layer_;
    orientation = orientation_;
    if (orientation == 0) full = 272;
    else if (orientation == 1) full = 480;
    return 1;
}

void CBandWindow::Draw() {
    // The thickness runs along x for orientation 1, otherwise along y; 100 of 272 starts at 86.
    const int32_t h = height.value;
    if (h < 1) return;
    CRecordRun run;
    const TexRect src{0, 0, 480, 272};
    if (orientation == 1) {
        if (SprRectTex* r = run.Tex(kTexWhite, -1, (full - h) / 2, 0, h, 272, src, false))
            r->head.uv_flags |= kUvTurnRight;
    } else {
        run.Tex(kTexWhite, -1, 0, (full - h) / 2, 480, h, src, false);
    }
    run.Finish(layer);
}
