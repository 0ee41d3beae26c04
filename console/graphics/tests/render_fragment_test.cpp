// The fragment pipeline: texture function, blend functions, alpha test,
// depth test and mask, stencil in the 5551 alpha bit.
#include <gtest/gtest.h>

#include <cstring>

#include "console/graphics/tests/ge_test_util.h"

namespace {

using namespace getest;

struct BlendCase {
    const char* name;
    bool blend;
    int src, dst;
    uint32_t src_fix, dst_fix;
    uint32_t color;      // flat colour drawn over a red background
    uint16_t expected;
};

TEST(GePipeline, BlendFunctionsOverRed) {
    const BlendCase cases[] = {
        {"off", false, 0, 0, 0, 0, 0x80FF0000, kBlue},
        // blue at alpha 128 over red: red 255 * 127 / 255 = 127, blue 255 * 128 / 255 = 128.
        {"source alpha", true, gu::kSrcAlpha, gu::kOneMinusSrcAlpha, 0, 0, 0x80FF0000, px5551(127, 0, 128, 128)},
        // green 128 x 15 / 255 = 7.53 rounds to 8 (one step of 5 bits); red 255 x 240 / 255.
        {"source alpha rounds to nearest", true, gu::kSrcAlpha, gu::kOneMinusSrcAlpha, 0, 0, 0x0F008000,
         px5551(240, 8, 0, 0)},
        {"source alpha, opaque", true, gu::kSrcAlpha, gu::kOneMinusSrcAlpha, 0, 0, 0xFF00FF00, kGreen},
        {"source alpha, clear", true, gu::kSrcAlpha, gu::kOneMinusSrcAlpha, 0, 0, 0x0000FF00, px5551(255, 0, 0, 0)},
        // dst x (1 - source colour): white turns red black, grey halves it.
        {"darken white", true, gu::kFix, gu::kOneMinusSrcColor, 0, 0, 0x80FFFFFF, px5551(0, 0, 0, 128)},
        {"darken grey", true, gu::kFix, gu::kOneMinusSrcColor, 0, 0, 0xFF808080, px5551(127, 0, 0, 255)},
        // additive: source x alpha + destination.
        {"additive", true, gu::kSrcAlpha, gu::kFix, 0, 0xFFFFFF, 0x80FF0000, px5551(255, 0, 128, 128)},
        {"additive clamps", true, gu::kSrcAlpha, gu::kFix, 0, 0xFFFFFF, 0xFF0000FF, kRed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        fill(kRed);
        if (c.blend) gu::Enable(gu::kBlend);
        gu::BlendFunc(gu::kAdd, c.src, c.dst, c.src_fix, c.dst_fix);
        flat_quad(0, 0, 4, 4, c.color);
        EXPECT_EQ(pixel(1, 1), c.expected);
    }
}

TEST(GePipeline, AlphaTestFunctions) {
    struct Case {
        int func, ref, mask, alpha;
        bool drawn;
    };
    const Case cases[] = {
        {gu::kGreater, 0, 0xFF, 0, false}, {gu::kGreater, 0, 0xFF, 1, true},  {gu::kLess, 0x80, 0xFF, 0x7F, true},
        {gu::kLess, 0x80, 0xFF, 0x80, false}, {gu::kLequal, 0x80, 0xFF, 0x80, true}, {gu::kEqual, 0x40, 0xFF, 0x40, true},
        {gu::kEqual, 0x40, 0xFF, 0x41, false}, {gu::kGequal, 0x40, 0xFF, 0x3F, false}, {gu::kAlways, 0, 0xFF, 0, true},
        {gu::kEqual, 0x40, 0xF0, 0x4F, true},  // the mask drops the low bits of both sides
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "func " << c.func << " ref " << c.ref << " alpha " << c.alpha);
        fresh();
        gu::Enable(gu::kAlphaTest);
        gu::AlphaFunc(c.func, c.ref, c.mask);
        flat_quad(0, 0, 2, 2, uint32_t(c.alpha) << 24 | 0x00FF00);
        EXPECT_EQ(pixel(0, 0) & 0x7FFF, c.drawn ? 0x03E0 : 0);
    }
}

TEST(GePipeline, DepthTestFunctionsAndMask) {
    struct Case {
        int func;
        int z;
        bool mask_writes_off;
        bool drawn;
        uint16_t depth_after;
    };
    const Case cases[] = {
        {gu::kLess, 0x7000, false, true, 0x7000},   {gu::kLess, 0x9000, false, false, 0x8000},
        {gu::kGreater, 0x9000, false, true, 0x9000}, {gu::kEqual, 0x8000, false, true, 0x8000},
        {gu::kLequal, 0x8001, false, false, 0x8000}, {gu::kGequal, 0x8000, true, true, 0x8000},
        {gu::kAlways, 0xFFFF, false, true, 0xFFFF},   {gu::kAlways, 0x1234, true, true, 0x8000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "func " << c.func << " z " << c.z);
        fresh();
        gu::ClearDepth(0x8000);
        gu::Clear(gu::kDepthBufferBit);
        gu::Enable(gu::kDepthTest);
        gu::DepthFunc(c.func);
        gu::DepthMask(c.mask_writes_off ? 1 : 0);
        flat_quad(0, 0, 2, 2, 0xFF00FF00, c.z);
        EXPECT_EQ(pixel(1, 1), c.drawn ? kGreen : 0);
        EXPECT_EQ(pixel(1, 1, 0x88000), c.depth_after);
    }
    // With the test off nothing is compared and nothing written.
    fresh();
    gu::ClearDepth(0x8000);
    gu::Clear(gu::kDepthBufferBit);
    gu::DepthFunc(gu::kNever);
    flat_quad(0, 0, 2, 2, 0xFF00FF00, 0x1111);
    EXPECT_EQ(pixel(1, 1), kGreen);
    EXPECT_EQ(pixel(1, 1, 0x88000), 0x8000);
}

TEST(GePipeline, TextureFunctionModulateAndReplace) {
    alignas(16) static uint16_t white[4] = {kWhite, kWhite, kWhite, kWhite};
    struct Case {
        int tfx, tcc;
        uint32_t vertex;
        uint16_t expected;
    };
    const Case cases[] = {
        {gu::kTfxModulate, gu::kTccRgba, 0xFFFFFFFF, kWhite},  // 255 is neutral
        {gu::kTfxModulate, gu::kTccRgba, 0x80808080, px5551(128, 128, 128, 128)},
        {gu::kTfxModulate, gu::kTccRgba, 0x7F0000FF, px5551(255, 0, 0, 127)},
        {gu::kTfxReplace, gu::kTccRgba, 0x00000000, kWhite},
        {gu::kTfxReplace, gu::kTccRgb, 0x00000000, 0x7FFF},  // alpha from the vertex
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "tfx " << c.tfx << " vertex " << std::hex << c.vertex);
        fresh();
        gu::Enable(gu::kTexture2D);
        gu::TexMode(gu::kPsm5551, 0, 0, 0);
        gu::TexImage(0, 2, 2, 2, white);
        gu::TexFunc(c.tfx, c.tcc);
        sprite(0, 0, 2, 2, 0, 0, 2, 2, c.vertex);
        EXPECT_EQ(pixel(1, 1), c.expected);
    }
}

// The colour test on general triangles (NOTEQUAL, reference 0: black texels
// dropped), nearest and linear at one texel a pixel (where linear is
// nearest). From a texture apart from the target: each covered pixel is its
// texel unless that is black. From a texture lying in the row the triangle
// writes, one texel left of each pixel: each pixel reads its texel after the
// pixel before it was written, so the first pixel, whose texel is black,
// keeps its colour and that colour runs on along the row.
TEST(GePipeline, ColourTestDropsBlackTexelsOfTriangles) {
    constexpr uint16_t kBackground = 0xFC00;
    auto colour_test = [](int filter) {
        gu::Enable(gu::kTexture2D);
        gu::TexMode(gu::kPsm5551, 0, 0, 0);
        gu::TexFilter(filter, filter);
        gu::TexFunc(gu::kTfxModulate, gu::kTccRgb);
        gu::Enable(gu::kColorTest);
        gu::ColorFunc(gu::kNotEqual, 0, 0xFFFFFF);
    };
    alignas(16) static uint16_t texels[16 * 16];
    auto texel = [](int x, int y) { return uint16_t((x + y) % 3 == 0 ? 0x8000 : 0x8000 | x | y << 5 | 1 << 10); };
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) texels[y * 16 + x] = texel(x, y);
    for (int filter : {gu::kNearest, gu::kLinear}) {
        SCOPED_TRACE(testing::Message() << "filter " << filter);
        // Apart: the triangle (100, 100), (116, 100), (100, 116) over the texture's 16 x 16.
        fresh();
        fill(kBackground);
        colour_test(filter);
        gu::TexImage(0, 16, 16, 16, texels);
        static gu::VertexTexColor16 apart[3] = {tv(0, 0, 0xFFFFFFFF, 100, 100), tv(16, 0, 0xFFFFFFFF, 116, 100),
                                                tv(0, 16, 0xFFFFFFFF, 100, 116)};
        gu::DrawArray(gu::kTriangles, gu::kVertexTexColor16, 3, nullptr, apart);
        for (int j = 0; j < 16; ++j)
            for (int i = 0; i < 16; ++i) {
                // Centres with i + j + 1 < 16 are inside; the long edge is a right edge.
                const bool covered = i + j <= 14, dropped = (i + j) % 3 == 0;
                ASSERT_EQ(pixel(100 + i, 100 + j), covered && !dropped ? texel(i, j) : kBackground)
                    << "pixel " << i << ", " << j;
            }
        // In the row written: texel k is pixel (99 + k, 100); the triangle
        // (100, 100), (120, 100), (100, 101) covers pixels 100..109 of row 100.
        fresh();
        fill(kBackground);
        const auto put = [](int x, uint16_t v) { std::memcpy(vram() + (100 * 512 + x) * 2, &v, 2); };
        put(99, 0x8000);
        for (int x = 100; x < 121; ++x) put(x, uint16_t(0x8000 | (x - 99)));
        colour_test(filter);
        gu::TexImage(0, 32, 1, 512, vram() + (100 * 512 + 99) * 2);
        static gu::VertexTexColor16 in_row[3] = {tv(0, 0, 0xFFFFFFFF, 100, 100), tv(20, 0, 0xFFFFFFFF, 120, 100),
                                                 tv(0, 1, 0xFFFFFFFF, 100, 101)};
        gu::DrawArray(gu::kTriangles, gu::kVertexTexColor16, 3, nullptr, in_row);
        EXPECT_EQ(pixel(99, 100), 0x8000);
        for (int x = 100; x < 110; ++x) EXPECT_EQ(pixel(x, 100), 0x8001) << "pixel " << x;
        EXPECT_EQ(pixel(110, 100), 0x8000 | 11);
        EXPECT_EQ(pixel(100, 101), kBackground);
    }
}

TEST(GePipeline, StencilInTheAlphaBitMasksLaterDraws) {
    fresh();
    gu::ClearStencil(0);
    gu::Clear(gu::kColorBufferBit | gu::kStencilBufferBit);
    gu::Enable(gu::kStencilTest);
    // First sprite marks its pixels (alpha bit 1 although its alpha is low).
    gu::StencilFunc(gu::kAlways, 1, 15);
    gu::StencilOp(gu::kReplace, gu::kReplace, gu::kReplace);
    flat_quad(0, 0, 4, 4, 0x100000FF);
    EXPECT_EQ(pixel(1, 1), 0x801F);
    // Later draws land only where the stencil is still 0.
    gu::StencilFunc(gu::kEqual, 0, 15);
    gu::StencilOp(gu::kKeep, gu::kKeep, gu::kKeep);
    flat_quad(0, 0, 8, 8, 0xFFFF0000);
    EXPECT_EQ(pixel(1, 1), 0x801F);
    EXPECT_EQ(pixel(5, 5), 0x7C00);  // drawn; KEEP leaves the alpha bit 0
}

}  // namespace
