/*
 * Moves a pop-up frame's position and size and draws it from three fills, four corners and four
 * edge lines. Open starts the movement, Update or Close steps it, and Draw takes the rectangle as
 * it stands at that moment. Draw moves the sprite group to that rectangle first, so the
 * coordinates after it count from the frame's own corner.
 */
#include "shell/graphics/windows/popup_frame.h"

#include <algorithm>

#include "shell/graphics/windows/window_frame.h"
#include "shell/graphics/windows/window_pieces.h"

namespace {
bool g_closing_started = false;
}  // namespace

void popup_frame_reset() { g_closing_started = false; }

void CPopupFrame::Open(int32_t x, int32_t y, int32_t w, int32_t h) {
    frame_open(position, size, frames, x, y, w, h);
    visible = true;
}

int CPopupFrame::Update() {
    position.Update();
    size.Update();
    return position.Moving() ? 0 : 1;
}

// The closing flag is shared by every pop-up frame.
int CPopupFrame::Close() { return frame_close_step(position, size, frames, g_closing_started, visible, 2); }

void CPopupFrame::GetRect(int32_t* x, int32_t* y, int32_t* w, int32_t* h) const {
    frame_rect(position, size, x, y, w, h);
}

void CPopupFrame::Draw() {
    if (resources == nullptr || !visible) return;
    int32_t x = 0, y = 0, w = 0, h = 0;
    GetRect(&x, &y, &w, &h);
    // Both sizes are rounded up to a multiple of 4, so 101 becomes 104.
    w = (w + 3) / 4 * 4;
    h = (h + 3) / 4 * 4;
    const bool rot = resources->rotated != 0;
    const int32_t g = resources->group;
    frame_group_move(g, rot, x, y, h);

    CRecordRun run;
    auto fill = [&](int32_t fx, int32_t fy, int32_t fw, int32_t fh) {
        // A frame still growing can be smaller than the insets: at h 40 the side fills come to 40
        // - 72 = -32, which is clamped to 0.
        fw = std::max(fw, 0), fh = std::max(fh, 0);
        if (SprRectTex* r = run.Tex(fill_texture, g, fx, fy, fw, fh, TexRect{0, 0, fw, fh}, rot))
            r->head.min_filter = r->head.mag_filter = kSprFilterNearest;
    };
    fill(18, 2, w - 36, h - 4);
    // The left strip ends at h - 58 and the right one starts at 58, which leaves room for the
    // bottom-left and top-right corner pieces.
    fill(2, 14, 16, h - 72);
    fill(w - 18, 58, 16, h - 72);
    const int32_t t = resources->window_texture;
    TexRect bl = kPopupBottomLeft, tr = kPopupTopRight;
    // A frame lower than these corners crops them instead of squeezing them: the bottom-left one
    // keeps its lowest rows, the top-right one its highest.
    if (h < bl.height()) bl.v0 = bl.v1 - h;
    if (h < tr.height()) tr.v1 = tr.v0 + h;
    run.Tex(t, g, 0, 0, kPopupTopLeft.width(), kPopupTopLeft.height(), kPopupTopLeft, rot);
    run.Tex(t, g, w - 18, h - 14, kPopupBottomRight.width(), kPopupBottomRight.height(), kPopupBottomRight, rot);
    run.Tex(t, g, 0, h - bl.height(), bl.width(), bl.height(), bl, rot);
    run.Tex(t, g, w - 18, 0, tr.width(), tr.height(), tr, rot);
    run.Flat(g, 12, 0, w - 24, 2, 0xFFFFFFFF, rot);
    run.Flat(g, 12, h - 2, w - 24, 2, 0xFFFFFFFF, rot);
    run.Flat(g, 0, 12, 2, h - 24, 0xFFFFFFFF, rot);
    run.Flat(g, w - 2, 12, 2, h - 24, 0xFFFFFFFF, rot);
    run.Finish(layer);
}
