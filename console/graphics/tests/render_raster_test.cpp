// Coverage and interpolation: the fill convention of sprites, strips and
// general triangles, several strips in one draw, Gouraud and flat shading,
// negative coordinates, the scissor and clears, and primitives clipped to
// nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "console/graphics/render.h"
#include "console/graphics/tests/ge_test_util.h"

namespace {

using namespace getest;

struct Probe {
    int x, y;
    bool drawn;
};

// Additive blending of a dim red shows a pixel drawn twice as a brighter one.
void additive_red() {
    gu::Enable(gu::kBlend);
    gu::BlendFunc(gu::kAdd, gu::kSrcAlpha, gu::kFix, 0, 0xFFFFFF);
}
constexpr uint32_t kDimRed = 0xFF000008;  // r = 8
constexpr uint16_t kOnce = px5551(8, 0, 0, 255);

TEST(GeRaster, PrimitivesCoverEachPixelOnceByTheTopLeftRule) {
    struct Case {
        const char* name;
        void (*draw)();
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        {"sprite",
         [] {
             static gu::VertexColor16 v[2] = {{kDimRed, 10, 10, 0, 0}, {kDimRed, 13, 12, 0, 0}};
             gu::DrawArray(gu::kSprites, gu::kVertexColor16, 2, nullptr, v);
         },
         {{10, 10, true}, {12, 11, true}, {13, 10, false}, {10, 12, false}, {9, 10, false}, {10, 9, false}}},
        // The diagonal x + y = 24 runs through pixel centres: each is drawn by one triangle only.
        {"strip quad", [] { flat_quad(10, 10, 14, 14, kDimRed); },
         {{10, 10, true}, {13, 13, true}, {10, 13, true}, {11, 12, true}, {12, 11, true}, {13, 10, true},
          {14, 10, false}, {10, 14, false}}},
        {"two strips in one draw",
         [] {
             static gu::VertexColor16 v[8];
             const int xs[2] = {0, 20};
             for (int q = 0; q < 2; ++q) {
                 const int x = xs[q];
                 v[q * 4 + 0] = {kDimRed, int16_t(x), 0, 0, 0};
                 v[q * 4 + 1] = {kDimRed, int16_t(x + 4), 0, 0, 0};
                 v[q * 4 + 2] = {kDimRed, int16_t(x), 4, 0, 0};
                 v[q * 4 + 3] = {kDimRed, int16_t(x + 4), 4, 0, 0};
             }
             gu::DrawArrayN(gu::kTriangleStrip, gu::kVertexColor16, 4, 2, nullptr, v);
         },
         // The gap between the strips stays empty: the second strip is not joined to the first.
         {{0, 0, true}, {3, 3, true}, {20, 0, true}, {23, 3, true}, {4, 0, false}, {10, 2, false}, {24, 0, false}}},
        {"rotated triangle",
         [] {
             static gu::VertexColor16 v[3] = {{kDimRed, 100, 100, 0, 0}, {kDimRed, 120, 110, 0, 0},
                                              {kDimRed, 100, 120, 0, 0}};
             gu::DrawArray(gu::kTriangles, gu::kVertexColor16, 3, nullptr, v);
         },
         {{100, 110, true}, {105, 110, true}, {118, 110, true}, {119, 100, false}, {110, 101, false},
          {100, 120, false}, {99, 110, false}}},
        {"negative coordinates are clipped",
         [] { flat_quad(-128, -5, 5, 3, kDimRed); },
         {{0, 0, true}, {4, 2, true}, {5, 0, false}, {0, 3, false}, {479, 0, false}, {511, 0, false}}},
        {"negative sprite is clipped",
         [] {
             static gu::VertexColor16 v[2] = {{kDimRed, -128, -5, 0, 0}, {kDimRed, 5, 3, 0, 0}};
             gu::DrawArray(gu::kSprites, gu::kVertexColor16, 2, nullptr, v);
         },
         {{0, 0, true}, {4, 2, true}, {5, 0, false}, {0, 3, false}, {479, 0, false}, {511, 0, false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        additive_red();
        c.draw();
        for (const auto& p : c.probes)
            EXPECT_EQ(pixel(p.x, p.y), p.drawn ? kOnce : 0) << "pixel " << p.x << ", " << p.y;
    }
}

TEST(GeRaster, NegativeCoordinatesNeverWriteBeforeTheTarget) {
    fresh();
    // Draw into the second screen; the row before it (end of the first) must stay untouched.
    gu::DrawBuffer(gu::kPsm5551, reinterpret_cast<void*>(0x44000), 512);
    gu::Disable(gu::kScissorTest);
    fill(0x1234, 0x44000 - 512 * 2 * 272);
    flat_quad(-128, -128, 8, 8, 0xFFFFFFFF);
    static gu::VertexColor16 v[2] = {{0xFF0000FF, -300, -2, 0, 0}, {0xFF0000FF, 2, 1, 0, 0}};
    gu::DrawArray(gu::kSprites, gu::kVertexColor16, 2, nullptr, v);
    EXPECT_EQ(pixel(0, 0, 0x44000), kRed);
    EXPECT_EQ(pixel(0, 1, 0x44000), kWhite);
    EXPECT_EQ(pixel(511, 271, 0), 0x1234);
    EXPECT_EQ(pixel(400, 271, 0), 0x1234);
}

TEST(GeRaster, BuffersOutsideVideoMemoryDrawNothing) {
    struct Case {
        uint32_t offset;
        int stride;
    };
    const Case cases[] = {{0x1FFFFE, 512}, {0x200000, 512}, {0x7FFFFFFF, 512}, {0, 0}, {0, -512}, {0, 1 << 30}};
    static std::vector<uint8_t> before;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.offset << " stride " << std::dec << c.stride);
        fresh();
        gu::Disable(gu::kScissorTest);
        before.assign(vram(), vram() + console::kEdramSize);
        gu::DrawBuffer(gu::kPsm5551, reinterpret_cast<void*>(uintptr_t(c.offset)), c.stride);
        gu::DepthBuffer(reinterpret_cast<void*>(uintptr_t(c.offset)), c.stride);
        gu::Enable(gu::kDepthTest);
        gu::ClearColor(0xFFFFFFFF);
        gu::Clear(gu::kColorBufferBit | gu::kStencilBufferBit | gu::kDepthBufferBit);
        flat_quad(-1000, -1000, 2000, 2000, 0xFFFFFFFF);
        sprite(-1000, -1000, 2000, 2000, 0, 0, 1, 1);
        EXPECT_EQ(std::memcmp(before.data(), vram(), console::kEdramSize), 0);
    }
}

TEST(GeRaster, ScissorLimitsDrawsAndClears) {
    fresh();
    fill(kWhite);
    gu::Scissor(20, 20, 30, 30);
    gu::ClearColor(0xFF0000FF);
    gu::ClearStencil(0);
    gu::Clear(gu::kColorBufferBit | gu::kStencilBufferBit | gu::kDepthBufferBit | gu::kFastClearBit);
    EXPECT_EQ(pixel(20, 20), 0x001F);  // red, stencil (alpha bit) 0
    EXPECT_EQ(pixel(29, 29), 0x001F);
    EXPECT_EQ(pixel(19, 20), kWhite);
    EXPECT_EQ(pixel(30, 29), kWhite);
    EXPECT_EQ(pixel(20, 30), kWhite);

    gu::Scissor(0, 0, 480, 272);
    gu::ClearColor(0x00FF0000);
    gu::Clear(gu::kColorBufferBit);  // colour only: the alpha bit stays
    EXPECT_EQ(pixel(0, 0), kBlue);
    EXPECT_EQ(pixel(20, 20), 0x7C00);
    EXPECT_EQ(pixel(480, 0), kWhite);  // outside the screen, inside the buffer row

    gu::Scissor(100, 100, 200, 200);
    flat_quad(0, 0, 480, 272, 0xFF00FF00);
    EXPECT_EQ(pixel(100, 100), kGreen);
    EXPECT_EQ(pixel(199, 199), kGreen);
    EXPECT_EQ(pixel(99, 150), kBlue);
    EXPECT_EQ(pixel(200, 150), kBlue);
}

// Clears of every flag to values whose bytes are all alike and to values
// whose bytes differ, in 16- and 32-bit targets: the scissored rectangle
// takes the value, the pixels and depths around it keep theirs.
TEST(GeRaster, ClearsWriteTheirValueInsideTheScissorOnly) {
    struct Case {
        int target;
        uint32_t colour;
        unsigned stencil, depth;
        uint32_t pixel;  // the cleared pixel
    };
    const Case cases[] = {
        {gu::kPsm5551, 0x00000000, 0, 0, 0x0000},          {gu::kPsm5551, 0xFFFFFFFF, 1, 0xFFFF, 0xFFFF},
        {gu::kPsm5650, 0x00FFFFFF, 0, 0x0101, 0xFFFF},     {gu::kPsm5551, 0xFF0000FF, 0, 0x1234, 0x001F},
        {gu::kPsm4444, 0x00111111, 1, 0x8080, 0x1111},     {gu::kPsm8888, 0x00202020, 0x20, 0x2020, 0x20202020},
        {gu::kPsm8888, 0x00000000, 0, 0, 0x00000000},      {gu::kPsm8888, 0x00123456, 0x78, 0xABCD, 0x78123456},
    };
    for (const Case& c : cases) {
        fresh();
        std::memset(vram(), 0x5A, 0x88000 + 0x44000);  // colour and depth both 0x5A5A... before the clear
        gu::DrawBuffer(c.target, nullptr, 512);
        gu::Scissor(10, 5, 30, 9);
        gu::ClearColor(c.colour);
        gu::ClearStencil(c.stencil);
        gu::ClearDepth(c.depth);
        gu::Clear(gu::kColorBufferBit | gu::kStencilBufferBit | gu::kDepthBufferBit);
        const int bpp = c.target == gu::kPsm8888 ? 4 : 2;
        auto at = [&](uint32_t base, int stride_bytes, int x, int y, int bytes) {
            uint32_t v = 0;
            std::memcpy(&v, vram() + base + size_t(y) * size_t(stride_bytes) + size_t(x) * size_t(bytes), size_t(bytes));
            return v;
        };
        const uint32_t untouched = bpp == 4 ? 0x5A5A5A5Au : 0x5A5Au;
        for (int y = 4; y <= 9; ++y)
            for (int x = 9; x <= 30; ++x) {
                const bool inside = x >= 10 && x < 30 && y >= 5 && y < 9;
                ASSERT_EQ(at(0, 512 * bpp, x, y, bpp), inside ? c.pixel : untouched)
                    << "target " << c.target << " colour " << std::hex << c.colour << " at " << std::dec << x << ", " << y;
                ASSERT_EQ(at(0x88000, 1024, x, y, 2), inside ? c.depth : 0x5A5Au)
                    << "depth " << std::hex << c.depth << " at " << std::dec << x << ", " << y;
            }
    }
}

TEST(GeRaster, GouraudInterpolatesAndFlatTakesTheLastVertex) {
    static gu::VertexColor16 v[4] = {
        {0xFF0000FF, 0, 0, 0, 0}, {0xFFFF0000, 256, 0, 0, 0}, {0xFF0000FF, 0, 2, 0, 0}, {0xFFFF0000, 256, 2, 0, 0}};
    fresh();
    gu::ShadeModel(gu::kSmooth);
    gu::DrawArray(gu::kTriangleStrip, gu::kVertexColor16, 4, nullptr, v);
    // Centre 127.5 of 256: red 255 * (1 - 0.498) = 128.0, blue 127.0.
    EXPECT_EQ(pixel(127, 0), px5551(128, 0, 127, 255));
    EXPECT_EQ(pixel(0, 0), px5551(254, 0, 0, 255));
    EXPECT_EQ(pixel(255, 1), px5551(0, 0, 254, 255));

    // Flat: each triangle of the strip takes the colour of its last vertex.
    static gu::VertexColor16 f[4] = {
        {0xFF0000FF, 0, 0, 0, 0}, {0xFF00FF00, 256, 0, 0, 0}, {0xFFFF0000, 0, 2, 0, 0}, {0xFFFFFFFF, 256, 2, 0, 0}};
    fresh();
    gu::ShadeModel(gu::kFlat);
    gu::DrawArray(gu::kTriangleStrip, gu::kVertexColor16, 4, nullptr, f);
    EXPECT_EQ(pixel(127, 0), kBlue);   // top-left, top-right, bottom-left
    EXPECT_EQ(pixel(255, 1), kWhite);  // top-right, bottom-left, bottom-right
}

TEST(GeRaster, AffineTextureOnATurnedTriangle) {
    // u runs down the screen: a texture row laid along y, as a quarter-turned quad draws it.
    alignas(16) static uint16_t row[32];
    for (int i = 0; i < 32; ++i) row[i] = uint16_t(0x8000 | i);
    static gu::VertexTexColor16 v[3] = {tv(0, 0, 0xFFFFFFFF, 100, 100), tv(32, 0, 0xFFFFFFFF, 100, 132),
                                        tv(0, 0, 0xFFFFFFFF, 110, 100)};
    fresh();
    gu::Enable(gu::kTexture2D);
    gu::TexMode(gu::kPsm5551, 0, 0, 0);
    gu::TexImage(0, 32, 1, 32, row);
    gu::TexFilter(gu::kNearest, gu::kNearest);
    gu::DrawArray(gu::kTriangles, gu::kVertexTexColor16, 3, nullptr, v);
    EXPECT_EQ(pixel(101, 110), 0x8000 | 10);
    EXPECT_EQ(pixel(100, 100), 0x8000 | 0);
    EXPECT_EQ(pixel(100, 125), 0x8000 | 25);
}

// Primitives that lie wholly outside the scissor, textured from the rows of
// the target they would write (so that the triangle drawer asks whether the
// texture lies apart from its rows), in each filter and with and without the
// colour test: nothing of video memory changes.
TEST(GeRaster, PrimitivesClippedToNothingDrawNothing) {
    struct Case {
        const char* name;
        int primitive;
        std::vector<gu::VertexTexColor16> v;
    };
    const uint32_t w = 0xFFFFFFFF;
    const Case cases[] = {
        {"triangle above the screen", gu::kTriangles, {tv(0, 0, w, 10, -40), tv(32, 0, w, 60, -40), tv(0, 16, w, 10, -10)}},
        {"triangle below the screen", gu::kTriangles, {tv(0, 0, w, 10, 300), tv(32, 0, w, 60, 300), tv(0, 16, w, 10, 330)}},
        {"triangle left of the scissor", gu::kTriangles, {tv(0, 0, w, -60, 10), tv(32, 0, w, -10, 10), tv(0, 16, w, -60, 40)}},
        {"triangle right of the scissor", gu::kTriangles, {tv(0, 0, w, 490, 10), tv(32, 0, w, 510, 10), tv(0, 16, w, 490, 40)}},
        {"triangle touching the top from above", gu::kTriangles, {tv(0, 0, w, 10, -16), tv(32, 0, w, 60, -16), tv(0, 16, w, 10, 0)}},
        {"strip above the screen", gu::kTriangleStrip,
         {tv(0, 0, w, 10, -40), tv(32, 0, w, 42, -40), tv(0, 16, w, 10, -24), tv(32, 16, w, 42, -24)}},
        {"turned rectangle above the screen", gu::kTriangleStrip,
         {tv(0, 0, w, 10, -40), tv(0, 16, w, 42, -40), tv(32, 0, w, 10, -24), tv(32, 16, w, 42, -24)}},
        {"sprite above the screen", gu::kSprites, {tv(0, 0, w, 10, -40), tv(32, 16, w, 42, -24)}},
    };
    static std::vector<uint8_t> before;
    for (const auto& c : cases)
        for (int filter : {gu::kNearest, gu::kLinear})
            for (bool colour_test : {false, true}) {
                SCOPED_TRACE(testing::Message() << c.name << ", filter " << filter << ", colour test " << colour_test);
                fresh();
                for (int y = 0; y < 272; ++y)
                    for (int x = 0; x < 512; ++x) {
                        const uint16_t v = uint16_t(0x8000 | (x * 7 + y * 3));
                        std::memcpy(vram() + (y * 512 + x) * 2, &v, 2);
                    }
                gu::Enable(gu::kTexture2D);
                gu::TexMode(gu::kPsm5551, 0, 0, 0);
                gu::TexImage(0, 32, 16, 512, vram());  // the screen's own top rows
                gu::TexFilter(filter, filter);
                gu::TexFunc(gu::kTfxModulate, gu::kTccRgb);
                if (colour_test) {
                    gu::Enable(gu::kColorTest);
                    gu::ColorFunc(gu::kNotEqual, 0, 0xFFFFFF);
                }
                before.assign(vram(), vram() + console::kEdramSize);
                static gu::VertexTexColor16 v[4];
                std::copy(c.v.begin(), c.v.end(), v);
                gu::DrawArray(c.primitive, gu::kVertexTexColor16, int(c.v.size()), nullptr, v);
                EXPECT_EQ(std::memcmp(before.data(), vram(), console::kEdramSize), 0);
            }
}

// No rows of the target hold no texel, wherever the texture lies.
TEST(GeRaster, NoRowsLieApartFromEveryTexture) {
    fresh();
    gu::Enable(gu::kTexture2D);
    gu::TexMode(gu::kPsm5551, 0, 0, 0);
    gu::TexImage(0, 64, 64, 512, vram() + 90 * 512 * 2);  // rows 90 to 153 of the screen
    const console::ge::State& s = console::ge::engine().state;
    console::ge::Raster r;
    ASSERT_TRUE(console::ge::make_raster(s, &r));
    EXPECT_FALSE(console::ge::texture_apart(r, 100, 101));
    EXPECT_FALSE(console::ge::texture_apart(r, 0, 272));
    EXPECT_TRUE(console::ge::texture_apart(r, 160, 272));
    EXPECT_TRUE(console::ge::texture_apart(r, 100, 100));
    EXPECT_TRUE(console::ge::texture_apart(r, 120, 110));
}

}  // namespace
