// Frames of the software renderer: a clear, then 500 textured 32 x 32 sprites
// (4-bit texels through a 5551 colour table, alpha blend and alpha test on, as
// the shell's set-up draws its batches), one strip of 4 vertices each, batched
// 100 to a draw. Reports frames per second.
#include <benchmark/benchmark.h>

#include <cstring>

#include "console/graphics/gu.h"
#include "console/kernel/memory.h"

namespace {

namespace gu = console::gu;

alignas(16) uint8_t g_texels[256 * 256 / 2];
alignas(16) uint16_t g_clut[16];
alignas(16) gu::VertexTexColor16 g_vertices[500 * 4];

void set_up() {
    console::map_console_memory();
    for (size_t i = 0; i < sizeof g_texels; ++i) g_texels[i] = uint8_t(i * 37 + (i >> 7));
    for (int i = 0; i < 16; ++i) g_clut[i] = uint16_t(i == 0 ? 0 : 0x8000 | (i * 0x0842));
    for (int s = 0; s < 500; ++s) {
        const int x = (s * 53) % 448, y = (s * 31) % 240, u = (s * 32) % 224, v = (s * 16) % 224;
        const uint32_t color = s % 3 ? 0xFFFFFFFF : 0x80FFFFFF;
        gu::VertexTexColor16* q = &g_vertices[s * 4];
        q[0] = {uint16_t(u), uint16_t(v), color, int16_t(x), int16_t(y), -1, 0};
        q[1] = {uint16_t(u + 32), uint16_t(v), color, int16_t(x + 32), int16_t(y), -1, 0};
        q[2] = {uint16_t(u), uint16_t(v + 32), color, int16_t(x), int16_t(y + 32), -1, 0};
        q[3] = {uint16_t(u + 32), uint16_t(v + 32), color, int16_t(x + 32), int16_t(y + 32), -1, 0};
    }
    gu::Init();
    gu::DrawBuffer(gu::kPsm5551, nullptr, 512);
    gu::Scissor(0, 0, 480, 272);
    gu::Enable(gu::kScissorTest);
    gu::Enable(gu::kBlend);
    gu::BlendFunc(gu::kAdd, gu::kSrcAlpha, gu::kOneMinusSrcAlpha, 0, 0);
    gu::Enable(gu::kAlphaTest);
    gu::AlphaFunc(gu::kGreater, 0, 0xFF);
    gu::Enable(gu::kTexture2D);
    gu::TexFunc(gu::kTfxModulate, gu::kTccRgba);
    gu::TexFilter(gu::kLinearMipmapLinear, gu::kNearest);
    gu::ClutMode(gu::kPsm5551, 0, 0xFF, 0);
    gu::ClutLoad(1, g_clut);
    gu::TexMode(gu::kPsmT4, 0, 0, 0);
    gu::TexImage(0, 256, 256, 256, g_texels);
}

void BM_Frame500Sprites(benchmark::State& state) {
    set_up();
    for (auto _ : state) {
        gu::Clear(gu::kColorBufferBit | gu::kStencilBufferBit | gu::kDepthBufferBit | gu::kFastClearBit);
        for (int b = 0; b < 5; ++b)
            gu::DrawArrayN(gu::kTriangleStrip, gu::kVertexTexColor16, 4, 100, nullptr, &g_vertices[b * 400]);
        benchmark::DoNotOptimize(console::edram()[1000]);
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Frame500Sprites)->Unit(benchmark::kMillisecond);

}  // namespace
