// Scenes for the renderer's golden hashes: a pseudo-random background, depth
// buffer, texture and colour table, and a set of draws that reaches every
// raster path (sprites 1:1, enlarged, shrunk, mirrored and past the texture's
// edge; strips, fans, triangle lists, turned quads; integer and fractional
// vertices). The hash is 64-bit FNV-1a over the draw buffer and the depth
// buffer, so a case proves every byte a draw may touch.
#pragma once
#include <cstdint>
#include <cstring>

#include "console/graphics/tests/ge_test_util.h"

namespace getest {

alignas(16) inline uint8_t g_scene_texels[512 * 512 * 4];
alignas(16) inline uint8_t g_scene_clut[1024];

struct FloatVertex {
    float u, v;
    uint32_t color;
    float x, y, z;
};
constexpr uint32_t kVertexFloat = gu::kTransform2D | gu::kVertex32BitF | gu::kColor8888 | gu::kTexture32BitF;

inline uint32_t xorshift(uint32_t& s) {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
}

inline void random_bytes(uint8_t* to, size_t n, uint32_t seed) {
    for (size_t i = 0; i < n; ++i) to[i] = uint8_t(xorshift(seed) >> 11);
}

// Fresh engine; the screen (8888-sized, so any target format), depth buffer,
// texture and colour table are filled with noise.
inline void scene_fresh() {
    fresh();
    random_bytes(vram(), 0x88000, 1);
    random_bytes(vram() + 0x88000, 0x44000, 2);
    random_bytes(g_scene_texels, sizeof g_scene_texels, 3);
    random_bytes(g_scene_clut, sizeof g_scene_clut, 4);
}

// FNV-1a over the draw buffer (as 8888) and the depth buffer.
inline uint64_t scene_hash() {
    uint64_t h = 1469598103934665603ull;
    for (size_t i = 0; i < 0x88000 + 0x44000; ++i) {
        h ^= vram()[i];
        h *= 1099511628211ull;
    }
    return h;
}

// The bound texture: 64 x 64 texels of `psm` (stride 64) from the noise.
inline void scene_texture(int psm, bool swizzle, int size = 64) {
    gu::Enable(gu::kTexture2D);
    gu::TexMode(psm, 0, 0, swizzle ? 1 : 0);
    gu::TexImage(0, size, size, size, g_scene_texels);
}

inline void scene_clut(int psm, int shift = 0, int mask = 0xFF, int start = 0) {
    gu::ClutMode(psm, shift, mask, start);
    gu::ClutLoad(32, g_scene_clut);
}

inline void strip(const gu::VertexTexColor16* v, int n, int prim = gu::kTriangleStrip) {
    gu::DrawArray(prim, gu::kVertexTexColor16, n, nullptr, v);
}

// A quad TL, TR, BL, BR whose texture is turned a quarter: u runs down the
// screen, v across (`back`: the other way round, u up and v back across).
inline void turned_quad(int x0, int y0, int x1, int y1, int u_size, int v_size, bool back, uint32_t color,
                        int z = 0) {
    static gu::VertexTexColor16 v[4];
    if (!back) {
        v[0] = tv(0, v_size, color, x0, y0, z);
        v[1] = tv(0, 0, color, x1, y0, z);
        v[2] = tv(u_size, v_size, color, x0, y1, z);
        v[3] = tv(u_size, 0, color, x1, y1, z);
    } else {
        v[0] = tv(u_size, 0, color, x0, y0, z);
        v[1] = tv(u_size, v_size, color, x1, y0, z);
        v[2] = tv(0, 0, color, x0, y1, z);
        v[3] = tv(0, v_size, color, x1, y1, z);
    }
    strip(v, 4);
}

// Every primitive kind once, textured or not as the state says.
inline void scene_draws(uint32_t color = 0xC0A0FF60) {
    sprite(3, 5, 67, 69, 0, 0, 64, 64, color, 100);                 // 1:1
    sprite(100, 10, 260, 170, 5, 7, 69, 71, 0xFFFFFFFF, 200);        // enlarged 2.5 x
    sprite(300, 10, 332, 42, 0, 0, 96, 96, color, 300);              // shrunk 3 x
    sprite(400, 110, 340, 50, 60, 60, 0, 0, 0x80FFFFFF, 400);        // both axes mirrored
    sprite(10, 180, 200, 262, 40, 40, 230, 150, color, 500);         // past the texture's edges
    {
        static gu::VertexTexColor16 q[4];  // an upright strip quad (drawn as a sprite)
        q[0] = tv(8, 8, 0xFFFFFFFF, 280, 60, 600);
        q[1] = tv(40, 8, 0xFFFFFFFF, 312, 60, 600);
        q[2] = tv(8, 40, 0xFFFFFFFF, 280, 92, 600);
        q[3] = tv(40, 40, 0xFFFFFFFF, 312, 92, 600);
        strip(q, 4);
    }
    turned_quad(210, 180, 274, 244, 64, 64, false, color);   // turned 1:1
    turned_quad(280, 180, 440, 270, 40, 50, true, 0xFFFFFFFF);  // turned and scaled
    {
        static gu::VertexTexColor16 t[6];  // a strip of four Gouraud triangles with varying depth
        t[0] = tv(0, 0, 0xFF0000FF, 420, 5, 0);
        t[1] = tv(60, 3, 0x8000FF00, 470, 20, 30000);
        t[2] = tv(5, 50, 0x40FF0000, 405, 60, 32000);
        t[3] = tv(50, 62, 0xFFFFFFFF, 465, 80, 100);
        t[4] = tv(10, 90, 0x00808080, 430, 105, 20000);
        t[5] = tv(70, 100, 0xC0102030, 478, 100, 40000);
        strip(t, 6);
    }
    {
        static gu::VertexTexColor16 f[5];  // a fan
        f[0] = tv(32, 32, 0xFFFFFFFF, 90, 220, 1000);
        f[1] = tv(0, 0, 0xFF00FFFF, 60, 180, 1000);
        f[2] = tv(64, 0, 0xFFFF00FF, 120, 185, 5000);
        f[3] = tv(64, 64, 0x80FFFF00, 125, 262, 9000);
        f[4] = tv(0, 64, 0x40FFFFFF, 55, 255, 2000);
        strip(f, 5, gu::kTriangleFan);
    }
    {
        static FloatVertex fv[7];  // fractional positions: a sprite and a triangle
        fv[0] = {1.25f, 2.75f, 0xE0FFFFFF, 70.5f, 80.25f, 700};
        fv[1] = {30.5f, 27.0f, 0xE0FFFFFF, 95.75f, 99.5f, 700};
        gu::DrawArray(gu::kSprites, kVertexFloat, 2, nullptr, fv);
        fv[2] = {0.5f, 0.5f, 0xFF4080FF, 200.5f, 100.5f, 10.f};
        fv[3] = {40.25f, 10.75f, 0xFFFF8040, 250.25f, 120.75f, 800.f};
        fv[4] = {12.f, 50.f, 0x80808080, 215.875f, 175.125f, 60000.f};
        gu::DrawArray(gu::kTriangles, kVertexFloat, 3, nullptr, fv + 2);
    }
}

}  // namespace getest
