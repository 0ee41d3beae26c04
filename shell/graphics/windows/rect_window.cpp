/*
 * Draws a box of changing height as five flat rectangles, the body first and then four one-pixel
 * lines set 2 pixels inside it. Setup starts it at height 0, where Draw queues nothing until Open
 * and Update have raised it.
 */
#include "shell/graphics/windows/rect_window.h"

#include "shell/graphics/windows/widget.h"

int CRectWindow::Setup(int32_t x_, int32_t y_, int32_t width_, int32_t height_, int32_t layer_, uint32_t colour_) {
    x = x_, y = y_, width = width_, full_height = height_, layer = layer_, colour = colour_;
    height.value = height.target = 0;
    height.frames = 0;
    orientation = 0;
    return 1;
}

void CRectWindow::Draw() {
    const int32_t h = height.value;
    if (h <= 0) return;
    int32_t left = x, top = y + (full_height - h) / 2, bw = width, bh = h;
    if (orientation == 1) {
        // Width and height swap about the box's middle column: x 100, width 120 and h 60 give left
        // 130 and top 76. y plays no part.
        left = x + (width >> 1) - (h >> 1);
        top = 136 - (width >> 1);
        bw = h;
        bh = width;
    }
    const uint32_t line = Inverted(colour);
    CRecordRun run;
    run.Flat(-1, left, top, bw, bh, colour, false);
    run.Flat(-1, left + 2, top + 2, 1, bh - 5, line, false);
    run.Flat(-1, left + bw - 3, top + 2, 1, bh - 5, line, false);
    run.Flat(-1, left + 2, top + 2, bw - 4, 1, line, false);
    run.Flat(-1, left + 2, top + bh - 3, bw - 4, 1, line, false);
    run.Finish(layer);
}
