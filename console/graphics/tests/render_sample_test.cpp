// Texture formats, colour tables, filtering and wrapping: golden pixels of
// small textures drawn at known places.
#include <gtest/gtest.h>

#include <vector>

#include "console/graphics/tests/ge_test_util.h"

namespace {

using namespace getest;

alignas(16) uint8_t g_texels[4096];
alignas(16) uint8_t g_clut[1024];

template <typename T>
void put(uint8_t* to, std::initializer_list<T> values) {
    size_t i = 0;
    for (T v : values) std::memcpy(to + sizeof(T) * i++, &v, sizeof(T));
}

struct FormatCase {
    const char* name;
    int psm;
    int clut_psm;             // -1: no colour table
    std::vector<uint8_t> texels;  // one row of 4 texels
    std::vector<uint8_t> clut;
    uint16_t expected[4];     // pixels (10..13, 10); 0 = discarded by the alpha test
};

std::vector<uint8_t> bytes16(std::initializer_list<uint16_t> v) {
    std::vector<uint8_t> b(v.size() * 2);
    put<uint16_t>(b.data(), v);
    return b;
}
std::vector<uint8_t> bytes32(std::initializer_list<uint32_t> v) {
    std::vector<uint8_t> b(v.size() * 4);
    put<uint32_t>(b.data(), v);
    return b;
}

TEST(GeTexture, FormatsAndColourTablesGivePixels) {
    const FormatCase cases[] = {
        {"5650", gu::kPsm5650, -1, bytes16({0x001F, 0x07E0, 0xF800, 0x0000}), {}, {kRed, kGreen, kBlue, 0x8000}},
        {"5551", gu::kPsm5551, -1, bytes16({0x801F, 0x7FFF, 0x83E0, 0xFC00}), {}, {kRed, 0, kGreen, kBlue}},
        // 4444: alpha 8 expands to 136 (alpha bit set), 7 to 119 (drawn, bit clear), 0 is not drawn.
        {"4444", gu::kPsm4444, -1, bytes16({0xF00F, 0x80F0, 0x7F00, 0x0000}), {}, {kRed, kGreen, 0x7C00, 0}},
        {"8888", gu::kPsm8888, -1, bytes32({0xFF0000FF, 0x80FF0000, 0x7F00FF00, 0x00FFFFFF}), {},
         {kRed, kBlue, 0x03E0, 0}},
        // 4-bit indices, low nibble first: 1, 2, 3, 0; colour 0 is transparent.
        {"T4 clut 5551", gu::kPsmT4, gu::kPsm5551, {0x21, 0x03}, bytes16({0x0000, kRed, kGreen, kBlue}),
         {kRed, kGreen, kBlue, 0}},
        {"T8 clut 8888", gu::kPsmT8, gu::kPsm8888, {1, 2, 3, 0},
         bytes32({0x00000000, 0xFF0000FF, 0xFF00FF00, 0xFFFF0000}), {kRed, kGreen, kBlue, 0}},
        {"T8 clut 4444", gu::kPsmT8, gu::kPsm4444, {3, 2, 1, 0}, bytes16({0x0000, 0xF00F, 0xF0F0, 0xFF00}),
         {kBlue, kGreen, kRed, 0}},
        // The colour-table mask 0xFF folds index 0x101 onto entry 1.
        {"T16 clut 5551", gu::kPsmT16, gu::kPsm5551, bytes16({0x101, 2, 3, 0}), bytes16({0, kRed, kGreen, kBlue}),
         {kRed, kGreen, kBlue, 0}},
        {"T32 clut 8888", gu::kPsmT32, gu::kPsm8888, bytes32({2, 1, 0, 3}),
         bytes32({0x00000000, 0xFF0000FF, 0xFF00FF00, 0xFFFF0000}), {kGreen, kRed, 0, kBlue}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        gu::Enable(gu::kTexture2D);
        gu::Enable(gu::kAlphaTest);
        gu::AlphaFunc(gu::kGreater, 0, 0xFF);
        gu::TexFunc(gu::kTfxModulate, gu::kTccRgba);
        std::memset(g_texels, 0, sizeof g_texels);
        std::memcpy(g_texels, c.texels.data(), c.texels.size());
        if (c.clut_psm >= 0) {
            std::memcpy(g_clut, c.clut.data(), c.clut.size());
            gu::ClutMode(c.clut_psm, 0, 0xFF, 0);
            gu::ClutLoad(c.clut_psm == gu::kPsm8888 ? 2 : 1, g_clut);
        }
        gu::TexMode(c.psm, 0, 0, 0);
        gu::TexImage(0, 4, 1, 4, g_texels);
        sprite(10, 10, 14, 11, 0, 0, 4, 1);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(pixel(10 + i, 10), c.expected[i]) << "texel " << i;
        EXPECT_EQ(pixel(14, 10), 0);
        EXPECT_EQ(pixel(10, 11), 0);
    }
}

// Row of four 5551 texels red, green, blue, white; row 1 (at the buffer
// width) all blue.
void load_row_texture(int tbw) {
    std::memset(g_texels, 0, sizeof g_texels);
    put<uint16_t>(g_texels, {kRed, kGreen, kBlue, kWhite});
    put<uint16_t>(g_texels + tbw * 2, {kBlue, kBlue, kBlue, kBlue});
    gu::TexMode(gu::kPsm5551, 0, 0, 0);
    gu::TexImage(0, 4, 2, tbw, g_texels);
}

struct SampleCase {
    const char* name;
    int min, mag, wrap;
    int x1;          // sprite from x 0 to x1 on row 0
    int u0, u1;      // texture span on row 0 (v 0 to 1)
    std::vector<uint16_t> expected;  // pixels 0.. of row 0
};

TEST(GeTexture, FilterAndWrapGiveGoldenPixels) {
    const SampleCase cases[] = {
        {"1:1 linear equals nearest", gu::kLinear, gu::kLinear, gu::kRepeat, 4, 0, 4, {kRed, kGreen, kBlue, kWhite}},
        {"1:1 under (7, nearest)", gu::kLinearMipmapLinear, gu::kNearest, gu::kRepeat, 4, 0, 4,
         {kRed, kGreen, kBlue, kWhite}},
        {"enlarge nearest", gu::kLinear, gu::kNearest, gu::kRepeat, 8, 0, 4,
         {kRed, kRed, kGreen, kGreen, kBlue, kBlue, kWhite, kWhite}},
        // u = 0.25: clamp mixes red with itself; repeat mixes in a quarter of the white at u = -1.
        // u = 0.75: three quarters red, a quarter green: 191, 64, 0.
        {"enlarge linear clamp", gu::kNearest, gu::kLinear, gu::kClamp, 2, 0, 1, {kRed, px5551(191, 64, 0, 255)}},
        {"enlarge linear repeat", gu::kNearest, gu::kLinear, gu::kRepeat, 2, 0, 1,
         {px5551(255, 64, 64, 255), px5551(191, 64, 0, 255)}},
        // Shrinking by 2 samples at u = 1 and 3: nearest takes green and white,
        // linear (code 7) the halves of red+green and blue+white.
        {"shrink nearest", gu::kNearest, gu::kLinear, gu::kRepeat, 2, 0, 4, {kGreen, kWhite}},
        {"shrink code 7", gu::kLinearMipmapLinear, gu::kNearest, gu::kRepeat, 2, 0, 4,
         {px5551(128, 128, 0, 255), px5551(128, 128, 255, 255)}},
        {"repeat past the width", gu::kNearest, gu::kNearest, gu::kRepeat, 4, 4, 8, {kRed, kGreen, kBlue, kWhite}},
        {"clamp past the width", gu::kNearest, gu::kNearest, gu::kClamp, 3, 3, 6, {kWhite, kWhite, kWhite}},
        // u0 > u1 samples u0 - 1 down to u1.
        {"mirrored", gu::kNearest, gu::kNearest, gu::kRepeat, 4, 4, 0, {kWhite, kBlue, kGreen, kRed}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        gu::Enable(gu::kTexture2D);
        gu::TexFunc(gu::kTfxModulate, gu::kTccRgba);
        gu::TexFilter(c.min, c.mag);
        gu::TexWrap(c.wrap, c.wrap);
        load_row_texture(8);
        sprite(0, 0, c.x1, 1, c.u0, 0, c.u1, 1);
        for (size_t i = 0; i < c.expected.size(); ++i) EXPECT_EQ(pixel(int(i), 0), c.expected[i]) << "pixel " << i;
    }
}

TEST(GeTexture, BufferWidthSeparatesRowsAndVideoMemoryIsASource) {
    fresh();
    gu::Enable(gu::kTexture2D);
    gu::TexFilter(gu::kNearest, gu::kNearest);
    load_row_texture(8);  // row 1 begins 8 texels on, past the 4 visible ones
    sprite(0, 0, 4, 2, 0, 0, 4, 2);
    EXPECT_EQ(pixel(0, 1), kBlue);
    EXPECT_EQ(pixel(3, 1), kBlue);

    // The same texels copied into video memory and drawn from there.
    uint8_t* cache = vram() + 0x17C000;
    std::memcpy(cache, g_texels, 32);
    gu::TexImage(0, 4, 2, 8, cache);
    sprite(10, 0, 14, 1, 0, 0, 4, 1);
    EXPECT_EQ(pixel(10, 0), kRed);
    EXPECT_EQ(pixel(13, 0), kWhite);
}

// A nearest sprite reads its texels at each fetch: where its texture is the
// memory it writes (its own target, or the depth buffer its depth test
// writes), each row sees what the rows above it wrote. The sprite draws row y
// from texture row y - 1.
TEST(GeTexture, NearestSpriteOverItsOwnWritesSeesTheRowsAbove) {
    struct Case {
        const char* name;
        uint32_t texture;  // offset in video memory
        bool depth;        // the depth test on, writing the sprite's depth
    };
    const Case cases[] = {{"own target", 0, false}, {"depth buffer", 0x88000, true}};
    for (const Case& c : cases) {
        fresh();
        for (int x = 0; x < 8; ++x) {  // texture row 0: red and green; the rest 0
            const uint16_t v = x % 2 ? kGreen : kRed;
            std::memcpy(vram() + c.texture + x * 2, &v, 2);
        }
        gu::Enable(gu::kTexture2D);
        gu::TexFunc(gu::kTfxReplace, gu::kTccRgba);
        gu::TexFilter(gu::kNearest, gu::kNearest);
        gu::TexMode(gu::kPsm5551, 0, 0, 0);
        gu::TexImage(0, 512, 512, 512, vram() + c.texture);
        if (c.depth) {
            gu::Enable(gu::kDepthTest);
            gu::DepthFunc(gu::kAlways);
            gu::DepthMask(0);
        }
        sprite(0, 1, 8, 9, 0, 0, 8, 8, 0xFFFFFFFF, kRed);  // depth 0x801F: red read as a texel
        for (int y = 1; y < 9; ++y)
            for (int x = 0; x < 8; ++x) {
                // Own target: every row copies row 0's colours down. Depth buffer:
                // row 1 reads row 0's colours, each later row the red depth of the row above.
                const uint16_t row0 = x % 2 ? kGreen : kRed;
                const uint16_t want = !c.depth || y == 1 ? row0 : kRed;
                ASSERT_EQ(pixel(x, y), want) << c.name << " at " << x << ", " << y;
            }
    }
}

TEST(GeTexture, TextureAtTheEndOfVideoMemoryReadsNothingBeyond) {
    fresh();
    gu::Enable(gu::kTexture2D);
    gu::Enable(gu::kAlphaTest);
    gu::AlphaFunc(gu::kGreater, 0, 0xFF);
    // A 512 x 512 32-bit texture whose last rows would lie past video memory.
    uint8_t* last = vram() + console::kEdramSize - 8;
    put<uint32_t>(last, {0xFF0000FF, 0xFF0000FF});
    gu::TexMode(gu::kPsm8888, 0, 0, 0);
    gu::TexImage(0, 512, 512, 2, last);
    sprite(0, 0, 2, 4, 0, 0, 2, 4);
    EXPECT_EQ(pixel(0, 0), kRed);
    EXPECT_EQ(pixel(1, 0), kRed);
    EXPECT_EQ(pixel(0, 1), 0);  // beyond the end: no texel, not drawn
}

TEST(GeTexture, SwizzledEightBitTexelsFollowTheBlockOrder) {
    fresh();
    gu::Enable(gu::kTexture2D);
    // 32 x 16 texels of 8 bits, rows of 32 bytes: two blocks of 16 bytes x 8 rows a block row.
    std::memset(g_texels, 0, sizeof g_texels);
    g_texels[0 * 128 + 1 * 16 + 3] = 1;  // block 0, row 1, byte 3 -> texel (3, 1)
    g_texels[1 * 128 + 7 * 16 + 0] = 2;  // block 1, row 7, byte 0 -> texel (16, 7)
    g_texels[2 * 128 + 1 * 16 + 3] = 1;  // block 2 (second block row), row 1 -> texel (3, 9)
    put<uint16_t>(g_clut, {0x0000, kRed, kGreen});
    gu::ClutMode(gu::kPsm5551, 0, 0xFF, 0);
    gu::ClutLoad(1, g_clut);
    gu::TexMode(gu::kPsmT8, 0, 0, 1);
    gu::TexImage(0, 32, 16, 32, g_texels);
    sprite(0, 0, 32, 16, 0, 0, 32, 16);
    EXPECT_EQ(pixel(3, 1), kRed);
    EXPECT_EQ(pixel(16, 7), kGreen);
    EXPECT_EQ(pixel(3, 9), kRed);
    EXPECT_EQ(pixel(3, 0), 0);
}

}  // namespace

namespace {

// A texture in main memory is read only inside its footprint: its power-of-two
// size with the buffer width as stride, whatever the filter and wrap. The block
// here holds exactly that footprint, so the sanitizer sees any read past it.
TEST(GeTexture, MainMemoryTexelsAreReadOnlyInsideTheFootprint) {
    constexpr int kWidth = 8, kHeight = 4, kStride = 5;
    constexpr size_t kFootprint = (kHeight - 1) * kStride * 4 + (kWidth - 1) * 4 + 4;
    std::vector<uint8_t> block(kFootprint, 0xFF);
    for (int wrap : {gu::kRepeat, gu::kClamp}) {
        for (int filter : {gu::kNearest, gu::kLinear}) {
            fresh();
            gu::Enable(gu::kTexture2D);
            gu::TexMode(gu::kPsm8888, 0, 0, 0);
            gu::TexImage(0, kWidth, kHeight, kStride, block.data());
            gu::TexFilter(filter, filter);
            gu::TexWrap(wrap, wrap);
            // Larger than the texture, past every edge.
            sprite(0, 0, 40, 20, -3, -3, kWidth + 3, kHeight + 3);
            EXPECT_NE(pixel(20, 10), 0) << "wrap " << wrap << " filter " << filter;
        }
    }
}

}  // namespace
