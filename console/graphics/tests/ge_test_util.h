// Small drawing helpers for the graphics-engine tests: a fresh engine over
// cleared video memory, sprites and strips of the two 16-bit vertex layouts,
// and 5551 pixel values.
#pragma once
#include <cstdint>
#include <cstring>

#include "console/graphics/ge_testhooks.h"
#include "console/graphics/gu.h"
#include "console/kernel/memory.h"

namespace getest {

namespace gu = console::gu;

// A 5551 pixel from 8-bit channels (5 bits kept, alpha bit from alpha >= 0x80).
constexpr uint16_t px5551(int r, int g, int b, int a) {
    return uint16_t((r >> 3) | (g >> 3) << 5 | (b >> 3) << 10 | (a >= 0x80 ? 0x8000 : 0));
}
constexpr uint16_t kRed = 0x801F, kGreen = 0x83E0, kBlue = 0xFC00, kWhite = 0xFFFF;

inline uint8_t* vram() { return console::edram(); }

// Engine from power-on over zeroed video memory, drawing into the screen at
// offset 0 with the scissor on the screen.
inline void fresh() {
    console::map_console_memory();
    std::memset(vram(), 0, console::kEdramSize);
    gu::Init();
    console::test::ge_counters_reset();
    gu::DrawBuffer(gu::kPsm5551, reinterpret_cast<void*>(0), 512);
    gu::DepthBuffer(reinterpret_cast<void*>(0x88000), 512);
    gu::Scissor(0, 0, 480, 272);
    gu::Enable(gu::kScissorTest);
}

inline uint16_t pixel(int x, int y, uint32_t offset = 0) { return console::test::edram_pixel16(offset, x, y); }

inline void fill(uint16_t value, uint32_t offset = 0) {
    for (int y = 0; y < 272; ++y)
        for (int x = 0; x < 512; ++x) std::memcpy(vram() + offset + (y * 512 + x) * 2, &value, 2);
}

inline gu::VertexTexColor16 tv(int u, int v, uint32_t color, int x, int y, int z = 0) {
    return {uint16_t(u), uint16_t(v), color, int16_t(x), int16_t(y), int16_t(z), 0};
}

// A textured sprite from (x0, y0) to (x1, y1) with texture corners (u0, v0), (u1, v1).
inline void sprite(int x0, int y0, int x1, int y1, int u0, int v0, int u1, int v1, uint32_t color = 0xFFFFFFFF,
                   int z = 0) {
    static gu::VertexTexColor16 v[2];
    v[0] = tv(u0, v0, color, x0, y0, z);
    v[1] = tv(u1, v1, color, x1, y1, z);
    gu::DrawArray(gu::kSprites, gu::kVertexTexColor16, 2, nullptr, v);
}

// A flat (untextured) quad drawn as a 4-vertex strip TL, TR, BL, BR.
inline void flat_quad(int x0, int y0, int x1, int y1, uint32_t color, int z = 0) {
    static gu::VertexColor16 v[4];
    v[0] = {color, int16_t(x0), int16_t(y0), int16_t(z), 0};
    v[1] = {color, int16_t(x1), int16_t(y0), int16_t(z), 0};
    v[2] = {color, int16_t(x0), int16_t(y1), int16_t(z), 0};
    v[3] = {color, int16_t(x1), int16_t(y1), int16_t(z), 0};
    gu::Disable(gu::kTexture2D);
    gu::DrawArray(gu::kTriangleStrip, gu::kVertexColor16, 4, nullptr, v);
}

}  // namespace getest
