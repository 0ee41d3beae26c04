/*
 * Animates a window frame and draws it at its current size. Position and size are two linear
 * movements started together with the same frame count: opening runs them from a point to the full
 * rectangle, closing from the current rectangle to its centre. The caller advances them with
 * Update or Close, one call a step, and Draw reads whatever rectangle they have reached. The
 * records are written relative to the frame's corner, and the offset group carries them to the
 * screen.
 */
#include "shell/graphics/windows/window_frame.h"

#include <algorithm>

#include "shell/graphics/sprites/texture_manager.h"
#include "shell/graphics/windows/window_pieces.h"

void frame_open(CLinear<Vec3>& position, CLinear<Vec3>& size, int32_t frames, int32_t x, int32_t y, int32_t w,
                int32_t h) {
    // Both movements are first put at rest on their starting values, so nothing of an earlier one
    // carries over. Opening 200 x 100 at (240, 136) moves the corner to (140, 86) while the size
    // grows from zero.
    position.value = position.target = Vec3{static_cast<float>(x), static_cast<float>(y), 0.0f};
    position.frames = 0;
    position.Set(frames, static_cast<float>(x - w / 2), static_cast<float>(y - h / 2));
    size.value = size.target = Vec3{0.0f, 0.0f, 0.0f};
    size.frames = 0;
    size.Set(frames, static_cast<float>(w), static_cast<float>(h));
}

void frame_rect(const CLinear<Vec3>& position, const CLinear<Vec3>& size, int32_t* x, int32_t* y, int32_t* w,
                int32_t* h) {
    if (x != nullptr) *x = static_cast<int32_t>(position.value.x);
    if (y != nullptr) *y = static_cast<int32_t>(position.value.y);
    if (w != nullptr) *w = static_cast<int32_t>(size.value.x);
    if (h != nullptr) *h = static_cast<int32_t>(size.value.y);
}

void frame_group_move(int32_t group, bool rotated, int32_t x, int32_t y, int32_t h) {
    if (!rotated) {
        widget_group_move(group, static_cast<float>(x), static_cast<float>(y));
        return;
    }
    int32_t px = x, py = y + h;
    rotate_point_90(&px, &py);
    widget_group_move(group, static_cast<float>(px + h - 480), static_cast<float>(py));
}

void CWindowFrame::Open(int32_t x, int32_t y, int32_t w, int32_t h) {
    frame_open(position, size, frames, x, y, w, h);
    closing = false;
    visible = true;
}

int CWindowFrame::Update() {
    position.Update();
    size.Update();
    // The position answers for the size too, since both are set with the same number of frames.
    return position.Moving() ? 0 : 1;
}

int frame_close_step(CLinear<Vec3>& position, CLinear<Vec3>& size, int32_t frames, bool& closing, bool& visible,
                     int32_t hide_below) {
    if (!closing) {
        // Starts from the rectangle as it is now, so a frame closed while still opening shrinks
        // from its partial size. For (140, 86) and 200 x 100 the target is (240, 136).
        int32_t x = 0, y = 0, w = 0, h = 0;
        frame_rect(position, size, &x, &y, &w, &h);
        size.Set(frames, 0.0f, 0.0f);
        position.Set(frames, static_cast<float>(x + w / 2), static_cast<float>(y + h / 2));
        closing = true;
    }
    position.Update();
    size.Update();
    if (position.frames < hide_below) visible = false;
    if (position.frames == 0) {
        // With the flag cleared, a further call would begin a new closing movement, so the caller
        // stops at the first 1. The frame stays hidden until Open shows it again.
        closing = false;
        return 1;
    }
    return 0;
}

int CWindowFrame::Close() { return frame_close_step(position, size, frames, closing, visible, 3); }

void CWindowFrame::GetRect(int32_t* x, int32_t* y, int32_t* w, int32_t* h) const {
    frame_rect(position, size, x, y, w, h);
}

void CWindowFrame::Draw() {
    if (resources == nullptr || !visible) return;
    int32_t x = 0, y = 0, w = 0, h = 0;
    GetRect(&x, &y, &w, &h);
    // Rounds the size up to a multiple of four, 101 to 104; the corner is left as it is.
    w = (w + 3) / 4 * 4;
    h = (h + 3) / 4 * 4;
    const bool rot = resources->rotated != 0;
    const int32_t g = resources->group;
    frame_group_move(g, rot, x, y, h);

    CRecordRun run;
    // The fill, tiled from the pause tile at one texel a pixel.
    auto fill = [&](int32_t fx, int32_t fy, int32_t fw, int32_t fh) {
        // A frame that is still small gives negative sizes here. They are clamped before the
        // source rectangle is built, because the texture coordinates are taken from the same
        // numbers.
        fw = std::max(fw, 0), fh = std::max(fh, 0);
        if (SprRectTex* r = run.Tex(kTexPauseTile, g, fx, fy, fw, fh, TexRect{0, 0, fw, fh}, rot))
            r->head.min_filter = r->head.mag_filter = kSprFilterNearest;
    };
    fill(14, 2, w - 28, h - 4);
    // The side strips are shorter than the middle one and set off from each other, leaving room
    // for the tall corners at bottom left and top right. Below a height of 68 they vanish.
    fill(2, 14, 12, h - 68);
    fill(w - 14, 54, 12, h - 68);
    // The corners; the two tall ones are cut to a frame lower than they are.
    const int32_t t = resources->window_texture;
    const TexRect& tl = window_piece(kPieceFrameTopLeft);
    const TexRect& br = window_piece(kPieceFrameBottomRight);
    // These two are copies, since they may be trimmed below and the shared piece table must keep
    // its values.
    TexRect bl = window_piece(kPieceFrameBottomLeft);
    TexRect tr = window_piece(kPieceFrameTopRight);
    run.Tex(t, g, 0, 0, tl.width(), tl.height(), tl, rot);
    run.Tex(t, g, w - 14, h - 14, br.width(), br.height(), br, rot);
    // The bottom corner loses its upper rows and the top corner its lower ones, so each keeps the
    // end that meets the frame's edge.
    if (h < bl.height()) bl.v0 = bl.v1 - h;
    if (h < tr.height()) tr.v1 = tr.v0 + h;
    run.Tex(t, g, 0, h - bl.height(), bl.width(), bl.height(), bl, rot);
    run.Tex(t, g, w - 18, 0, tr.width(), tr.height(), tr, rot);
    // The edge lines.
    constexpr uint32_t kEdge = 0xFF626262;
    run.Flat(g, 12, 0, w - 24, 2, kEdge, rot);
    run.Flat(g, 12, h - 2, w - 24, 2, kEdge, rot);
    run.Flat(g, 0, 12, 2, h - 24, kEdge, rot);
    run.Flat(g, w - 2, 12, 2, h - 24, kEdge, rot);
    run.Finish(layer);
}
