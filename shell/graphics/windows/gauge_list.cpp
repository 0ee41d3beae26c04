/*
 * Holds an owned array of gauges and draws each as a fill rectangle followed by its tinted frame,
 * all in one record run. Positions and values must be set after Resize, which replaces the array.
 */
#include "shell/graphics/windows/gauge_list.h"

#include "shell/graphics/windows/window_pieces.h"

CGaugeList::~CGaugeList() { Clear(); }

void CGaugeList::Resize(int32_t n) {
    Clear();
    if (n <= 0) return;
    // Gauge has no default member values, so without the braces Draw could read indeterminate
    // numbers.
    gauges = new Gauge[static_cast<size_t>(n)]{};
    count = n;
}

void CGaugeList::SetPosition(int32_t i, int32_t x, int32_t y) {
    if (i < 0 || i >= count) return;
    gauges[i].x = x;
    gauges[i].y = y;
}

void CGaugeList::SetValue(int32_t i, int32_t value) {
    if (i < 0 || i >= count) return;
    gauges[i].value = value;
}

void CGaugeList::Clear() {
    delete[] gauges;
    gauges = nullptr;
    count = 0;
}

int32_t CGaugeList::FillWidth(int32_t value) {
    // The cast drops the fraction: 50 gives 92, and 1 gives 1 from 1.84. Nothing clamps the value
    // here.
    return static_cast<int32_t>(static_cast<float>(value) / 100.0f * 184.0f);
}

void CGaugeList::Draw() {
    if (resources == nullptr) return;
    const bool rot = resources->rotated != 0;
    const int32_t t = resources->window_texture, g = resources->group;
    const TexRect& fill = window_piece(kPieceGaugeFill);
    const TexRect& frame = window_piece(kPieceGaugeFrame);
    CRecordRun run;
    for (int32_t i = 0; i < count; ++i) {
        const Gauge& gg = gauges[i];
        run.Tex(t, g, gg.x + 7, gg.y + 3, FillWidth(gg.value), 4, fill, rot);
        if (SprRectTex* r = run.Tex(t, g, gg.x, gg.y, frame.width(), frame.height(), frame, rot))
            r->color = 0xFF0080F0;
    }
    run.Finish(1);
}
