// Turned rectangles: random quads whose texture is turned a quarter, drawn by
// the library (the turned-rectangle path) and as the strip's two triangles
// straight through the rasteriser, give the same bytes.
#include <gtest/gtest.h>

#include <vector>

#include "console/graphics/ge_state.h"
#include "console/graphics/tests/render_golden_scene.h"

namespace {

using namespace getest;

TEST(GeTurnedRectangle, SameBytesAsItsTwoTriangles) {
    uint32_t seed = 12345;
    auto pick = [&](int n) { return int(xorshift(seed) % uint32_t(n)); };
    std::vector<uint8_t> by_path(0x88000);
    const int formats[] = {gu::kPsm5551, gu::kPsm8888, gu::kPsmT8, gu::kPsmT4, gu::kPsm4444};
    for (int i = 0; i < 300; ++i) {
        SCOPED_TRACE(testing::Message() << "case " << i);
        scene_fresh();
        const int psm = formats[pick(5)];
        if (psm >= gu::kPsmT4) scene_clut(gu::kPsm5551);
        scene_texture(psm, pick(2) != 0, 1 << (4 + pick(6)));
        const int filter = pick(2) ? gu::kLinear : gu::kNearest;
        gu::TexFilter(pick(2) ? gu::kLinear : gu::kNearest, filter);
        gu::TexWrap(pick(2), pick(2));
        if (pick(2)) {
            gu::Enable(gu::kBlend);
            gu::Enable(gu::kAlphaTest);
            gu::AlphaFunc(gu::kGreater, pick(200), 0xFF);
        }
        gu::TexFunc(pick(2) ? gu::kTfxModulate : gu::kTfxReplace, pick(2));
        // Depth tests read the noise of the depth buffer at the quad's one depth.
        const int z = pick(3) == 0 ? 0 : pick(65536);
        if (pick(2)) {
            gu::Enable(gu::kDepthTest);
            gu::DepthFunc(pick(8));
            gu::DepthMask(pick(2));
        }
        const int x0 = pick(520) - 20, y0 = pick(300) - 20;
        const int x1 = x0 + 1 + pick(480), y1 = y0 + 1 + pick(280);
        const int us = pick(700), vs = pick(700);
        const uint32_t color = pick(2) ? 0xFFFFFFFF : 0x80FFC040u | uint32_t(pick(256)) << 24;
        const bool back = pick(2) != 0;
        turned_quad(x0, y0, x1, y1, us, vs, back, color, z);
        std::memcpy(by_path.data(), vram(), by_path.size());
        std::vector<uint8_t> depth_by_path(vram() + 0x88000, vram() + 0x88000 + 0x44000);

        random_bytes(vram(), 0x88000, 1);  // the same noise as scene_fresh
        random_bytes(vram() + 0x88000, 0x44000, 2);
        // The strip's vertices as the library decodes them (turned_quad's layout).
        console::ge::Vertex q[4];
        const int u[4] = {back ? us : 0, back ? us : 0, back ? 0 : us, back ? 0 : us};
        const int v[4] = {back ? 0 : vs, back ? vs : 0, back ? 0 : vs, back ? vs : 0};
        const int x[4] = {x0, x1, x0, x1}, y[4] = {y0, y0, y1, y1};
        for (int k = 0; k < 4; ++k) q[k] = {float(u[k]), float(v[k]), color, float(x[k]), float(y[k]), float(z)};
        const console::ge::State& s = console::ge::engine().state;
        console::ge::draw_triangle(s, q[0], q[1], q[2]);
        console::ge::draw_triangle(s, q[1], q[2], q[3]);
        ASSERT_EQ(std::memcmp(by_path.data(), vram(), by_path.size()), 0);
        ASSERT_EQ(std::memcmp(depth_by_path.data(), vram() + 0x88000, depth_by_path.size()), 0);
    }
}

}  // namespace
