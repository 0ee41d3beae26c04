// The sprite manager's engine emitters: each builds four 16-byte vertices in
// the display list and draws them as one four-vertex strip.
#include "console/graphics/gu.h"
#include "console/kernel/modules.h"
#include "shell/graphics/sprites/sprite_manager.h"

namespace gu = console::gu;

namespace {

// Corners must come in strip order, because vertices 0-1-2 and 1-2-3 form the two triangles. The
// draw uses whatever texture and shading state is current, so callers set that first. A null uv
// gives zero coordinates, and positions and depth are narrowed to 16 bits.
void emit(const int32_t xs[4], const int32_t ys[4], int32_t z, const SprUv* uv, const uint32_t colors[4]) {
    auto* v = static_cast<gu::VertexTexColor16*>(gu::GetMemory(4 * sizeof(gu::VertexTexColor16)));
    if (v == nullptr) return;  // the list is full: the engine refuses the rest of it
    for (int i = 0; i < 4; ++i) {
        v[i].u = uv != nullptr ? uv[i].u : 0;
        v[i].v = uv != nullptr ? uv[i].v : 0;
        v[i].color = colors[i];
        v[i].x = static_cast<int16_t>(xs[i]);
        v[i].y = static_cast<int16_t>(ys[i]);
        v[i].z = static_cast<int16_t>(z);
        v[i].pad = 0;
    }
    console::DcacheWritebackRange(v, 16);
    gu::DrawArray(gu::kTriangleStrip, gu::kVertexTexColor16, 4, nullptr, v);
}

// Strip order: (10, 20) sized 100 by 50 gives (10, 20), (110, 20), (10, 70), (110, 70).
void rect_corners(int32_t x, int32_t y, int32_t w, int32_t h, int32_t xs[4], int32_t ys[4]) {
    xs[0] = x, ys[0] = y;
    xs[1] = x + w, ys[1] = y;
    xs[2] = x, ys[2] = y + h;
    xs[3] = x + w, ys[3] = y + h;
}

// Fractions are cut toward zero, so 10.9 becomes 10. The vertices' own z is not used; depth
// arrives separately.
void quad_corners(const SprVec3 v[4], int32_t xs[4], int32_t ys[4]) {
    for (int i = 0; i < 4; ++i) {
        xs[i] = static_cast<int32_t>(v[i].x);
        ys[i] = static_cast<int32_t>(v[i].y);
    }
}

// The flush makes the engine drop cached texels, so it samples the texture bound now. Binding is
// the caller's work and must come before.
void texture_on() {
    gu::TexFlush();
    gu::Enable(gu::kTexture2D);
}

}  // namespace

void ge_draw_rect_flat(int32_t x, int32_t y, int32_t w, int32_t h, int32_t z, uint32_t color) {
    int32_t xs[4], ys[4];
    rect_corners(x, y, w, h, xs, ys);
    const uint32_t c[4] = {color, color, color, color};
    // A textured record drawn earlier leaves texturing on, so the flat emitters have to turn it
    // off themselves.
    gu::Disable(gu::kTexture2D);
    emit(xs, ys, z, nullptr, c);
}

void ge_draw_rect_tex(int32_t x, int32_t y, int32_t w, int32_t h, int32_t z, const SprUv uv[4], uint32_t color) {
    int32_t xs[4], ys[4];
    rect_corners(x, y, w, h, xs, ys);
    const uint32_t c[4] = {color, color, color, color};
    texture_on();
    emit(xs, ys, z, uv, c);
}

void ge_draw_quad_flat(const SprVec3 v[4], int32_t z, uint32_t color) {
    int32_t xs[4], ys[4];
    quad_corners(v, xs, ys);
    const uint32_t c[4] = {color, color, color, color};
    gu::Disable(gu::kTexture2D);
    emit(xs, ys, z, nullptr, c);
}

void ge_draw_quad_tex(const SprVec3 v[4], int32_t z, const SprUv uv[4], uint32_t color) {
    int32_t xs[4], ys[4];
    quad_corners(v, xs, ys);
    const uint32_t c[4] = {color, color, color, color};
    texture_on();
    emit(xs, ys, z, uv, c);
}

void ge_draw_quad_gouraud(const SprVec3 v[4], int32_t z, const uint32_t colors[4]) {
    int32_t xs[4], ys[4];
    quad_corners(v, xs, ys);
    gu::Disable(gu::kTexture2D);
    // Smooth shading blends the four corner colours and stays on after this call. The other
    // emitters give all four vertices one colour, which looks the same in either shading mode.
    gu::ShadeModel(gu::kSmooth);
    emit(xs, ys, z, nullptr, colors);
}
