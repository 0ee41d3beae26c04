// Frames of the software renderer: a clear, then 500 textured 32 x 32 sprites
// (4-bit texels through a 5551 colour table, alpha blend and alpha test on, as
// the shell's set-up draws its batches), one strip of 4 vertices each, batched
// 100 to a draw; and a plain scalar loop that writes the same bytes for the
// same frame (checked once), to compare against. Then full-screen quads in ns
// per pixel: a turned, linearly filtered quad (the rotated display's wallpaper)
// against an upright nearest-filtered one.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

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

// The same frame written by a plain loop: the colour table decoded once, then
// per pixel the nibble, modulate, alpha test, alpha blend over 5551 and store.
void reference_frame(uint16_t* screen, uint16_t* depth, const uint32_t* clut8888) {
    for (int y = 0; y < 272; ++y) {
        std::memset(screen + y * 512, 0, 480 * 2);
        std::memset(depth + y * 512, 0, 480 * 2);
    }
    for (int s = 0; s < 500; ++s) {
        const gu::VertexTexColor16& q = g_vertices[s * 4];
        const int va = int(q.color >> 24);
        for (int y = 0; y < 32; ++y) {
            uint16_t* row = screen + (q.y + y) * 512 + q.x;
            const uint8_t* texels = g_texels + (q.v + y) * 128;
            for (int x = 0; x < 32; ++x) {
                const int u = q.u + x;
                const uint32_t t = clut8888[(texels[u >> 1] >> ((u & 1) * 4)) & 0xF];
                const int a = (int(t >> 24) * va + 127) / 255;
                if (a == 0) continue;
                const uint16_t d = row[x];
                const int dr = ((d & 0x1F) << 3) | ((d & 0x1F) >> 2), dg = (((d >> 5) & 0x1F) << 3) | ((d >> 7) & 7);
                const int db = (((d >> 10) & 0x1F) << 3) | ((d >> 12) & 7);
                const int r = (int(t & 0xFF) * a + dr * (255 - a) + 127) / 255;
                const int g = (int((t >> 8) & 0xFF) * a + dg * (255 - a) + 127) / 255;
                const int b = (int((t >> 16) & 0xFF) * a + db * (255 - a) + 127) / 255;
                row[x] = uint16_t((r >> 3) | (g >> 3) << 5 | (b >> 3) << 10 | (a >= 0x80 ? 0x8000 : 0));
            }
        }
    }
}

void BM_Frame500SpritesScalarReference(benchmark::State& state) {
    set_up();
    uint32_t clut8888[16];
    for (int i = 0; i < 16; ++i) {
        const uint16_t c = g_clut[i];
        auto five = [](int v) { return uint32_t((v << 3) | (v >> 2)); };
        clut8888[i] = five(c & 0x1F) | five((c >> 5) & 0x1F) << 8 | five((c >> 10) & 0x1F) << 16 |
                      (c & 0x8000 ? 0xFF000000u : 0u);
    }
    // The renderer's frame, to check the reference against.
    gu::Clear(gu::kColorBufferBit | gu::kStencilBufferBit | gu::kDepthBufferBit);
    for (int b = 0; b < 5; ++b)
        gu::DrawArrayN(gu::kTriangleStrip, gu::kVertexTexColor16, 4, 100, nullptr, &g_vertices[b * 400]);
    std::vector<uint16_t> screen(512 * 272), depth(512 * 272);
    reference_frame(screen.data(), depth.data(), clut8888);
    for (int y = 0; y < 272; ++y)
        if (std::memcmp(screen.data() + y * 512, console::edram() + y * 1024, 960) != 0) {
            state.SkipWithError("the reference frame differs from the renderer's");
            return;
        }
    for (auto _ : state) {
        reference_frame(screen.data(), depth.data(), clut8888);
        benchmark::DoNotOptimize(screen[1000]);
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Frame500SpritesScalarReference)->Unit(benchmark::kMillisecond);

// Full-screen quads from a 512 x 512 5551 texture (in main memory) into the
// 480 x 272 screen, replace, no blend.
alignas(16) uint16_t g_wallpaper[512 * 512];

void set_up_quad(int filter) {
    console::map_console_memory();
    for (size_t i = 0; i < 512 * 512; ++i) g_wallpaper[i] = uint16_t(i * 2654435761u >> 9);
    gu::Init();
    gu::DrawBuffer(gu::kPsm5551, nullptr, 512);
    gu::Scissor(0, 0, 480, 272);
    gu::Enable(gu::kScissorTest);
    gu::Enable(gu::kTexture2D);
    gu::TexFunc(gu::kTfxReplace, gu::kTccRgba);
    gu::TexFilter(filter, filter);
    gu::TexMode(gu::kPsm5551, 0, 0, 0);
    gu::TexImage(0, 512, 512, 512, g_wallpaper);
}

// Seconds per pixel (shown as e.g. "23.1ns").
void report_per_pixel(benchmark::State& state) {
    state.counters["per_pixel"] = benchmark::Counter(double(state.iterations()) * 480 * 272,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The rotated display's wallpaper: u runs down the screen, v back across it.
void BM_TurnedLinearQuad(benchmark::State& state) {
    set_up_quad(gu::kLinear);
    static gu::VertexTexColor16 v[4];
    v[0] = {0, 480, 0xFFFFFFFF, 0, 0, 0, 0};
    v[1] = {0, 0, 0xFFFFFFFF, 480, 0, 0, 0};
    v[2] = {272, 480, 0xFFFFFFFF, 0, 272, 0, 0};
    v[3] = {272, 0, 0xFFFFFFFF, 480, 272, 0, 0};
    for (auto _ : state) {
        gu::DrawArray(gu::kTriangleStrip, gu::kVertexTexColor16, 4, nullptr, v);
        benchmark::DoNotOptimize(console::edram()[1000]);
    }
    report_per_pixel(state);
}
BENCHMARK(BM_TurnedLinearQuad)->Unit(benchmark::kMicrosecond);

// The same quad over half as many texels each way: at one texel a pixel the
// filter's taps fall on texel centres and it is a plain fetch, here every
// pixel mixes four texels.
void BM_TurnedLinearQuadEnlarged(benchmark::State& state) {
    set_up_quad(gu::kLinear);
    static gu::VertexTexColor16 v[4];
    v[0] = {0, 240, 0xFFFFFFFF, 0, 0, 0, 0};
    v[1] = {0, 0, 0xFFFFFFFF, 480, 0, 0, 0};
    v[2] = {136, 240, 0xFFFFFFFF, 0, 272, 0, 0};
    v[3] = {136, 0, 0xFFFFFFFF, 480, 272, 0, 0};
    for (auto _ : state) {
        gu::DrawArray(gu::kTriangleStrip, gu::kVertexTexColor16, 4, nullptr, v);
        benchmark::DoNotOptimize(console::edram()[1000]);
    }
    report_per_pixel(state);
}
BENCHMARK(BM_TurnedLinearQuadEnlarged)->Unit(benchmark::kMicrosecond);

// An upright full-screen sprite over the texels (0, 0) to (u1, v1).
void upright_quad(benchmark::State& state, int filter, int u1, int v1) {
    set_up_quad(filter);
    static gu::VertexTexColor16 v[2];
    v[0] = {0, 0, 0xFFFFFFFF, 0, 0, 0, 0};
    v[1] = {uint16_t(u1), uint16_t(v1), 0xFFFFFFFF, 480, 272, 0, 0};
    for (auto _ : state) {
        gu::DrawArray(gu::kSprites, gu::kVertexTexColor16, 2, nullptr, v);
        benchmark::DoNotOptimize(console::edram()[1000]);
    }
    report_per_pixel(state);
}

// Over half as many texels each way, linearly filtered (as the compose of the
// emulated display enlarges its image): every pixel mixes four texels.
void BM_UprightLinearQuad(benchmark::State& state) { upright_quad(state, gu::kLinear, 240, 136); }
BENCHMARK(BM_UprightLinearQuad)->Unit(benchmark::kMicrosecond);

void BM_UprightNearestQuad(benchmark::State& state) { upright_quad(state, gu::kNearest, 480, 272); }
BENCHMARK(BM_UprightNearestQuad)->Unit(benchmark::kMicrosecond);

}  // namespace
