// The renderer's vector kernels against its scalar loops: random draws (every
// texture format, swizzled or not, colour tables of each format and index
// mode, every target format, blends, alpha and depth tests, texture functions,
// both filters, wrap and clamp, upright sprites, turned quads and triangles of
// any size and position) drawn twice over the same video memory, once each
// way, give the same bytes. And the decoded colour table follows every load
// of other bytes and every change of its format.
#include <gtest/gtest.h>

#include <vector>

#include "console/graphics/tests/render_golden_scene.h"

namespace {

using namespace getest;

// The kernels a draw may run: the scalar loops alone, the SSE2 lanes, and
// the AVX2 lanes where this processor has them.
enum Lanes { kScalar, kSse2, kAvx2 };
const char* lanes_name(int lanes) { return lanes == kScalar ? "scalar" : lanes == kSse2 ? "SSE2" : "AVX2"; }

std::vector<int> host_lanes() {
    std::vector<int> all{kScalar, kSse2};
    if (console::test::wide_lanes_available()) all.push_back(kAvx2);
    return all;
}

// Has the renderer draw with the given kernels, and restores its choice when a test ends.
struct LanesSetting {
    bool vector_was, wide_was;
    explicit LanesSetting(int lanes)
        : vector_was(console::test::vector_paths(lanes != kScalar)), wide_was(console::test::wide_lanes(lanes == kAvx2)) {}
    ~LanesSetting() {
        console::test::vector_paths(vector_was);
        console::test::wide_lanes(wide_was);
    }
};

// draw() run from the same video memory once with each of the host's
// kernels: the hash of the scene each left, the scalar loops' first.
template <class Draw>
std::vector<uint64_t> hashes_by_lanes(const std::vector<uint8_t>& start, Draw draw) {
    std::vector<uint64_t> hashes;
    for (int lanes : host_lanes()) {
        const LanesSetting setting(lanes);
        std::memcpy(vram(), start.data(), start.size());
        gu::Init();
        draw();
        hashes.push_back(scene_hash());
    }
    return hashes;
}

struct Rng {
    uint32_t s;
    int below(int n) { return int(xorshift(s) % uint32_t(n)); }
    int in(int lo, int hi) { return lo + below(hi - lo + 1); }
    bool chance(int percent) { return below(100) < percent; }
};

// One random draw state and three random primitives.
void random_case(uint32_t seed) {
    Rng g{seed * 2654435761u + 1};
    static const int kTargets[] = {gu::kPsm5650, gu::kPsm5551, gu::kPsm4444, gu::kPsm8888};
    gu::DrawBuffer(kTargets[g.below(4)], nullptr, 512);
    gu::Scissor(g.in(0, 40), g.in(0, 30), g.in(300, 480), g.in(200, 272));
    const int size = 8 << g.below(5);  // 8 .. 128 texels
    const int psm = g.below(8);
    gu::TexMode(psm, 0, 0, g.chance(25) ? 1 : 0);
    gu::TexImage(0, size, size, size, g_scene_texels);
    gu::Enable(gu::kTexture2D);
    if (g.chance(10)) gu::Disable(gu::kTexture2D);
    gu::ClutMode(g.below(4), g.chance(70) ? 0 : g.below(8), g.chance(70) ? 0xFF : g.below(256), g.below(32));
    gu::ClutLoad(32, g_scene_clut + g.below(4) * 32);
    static const int kFilters[] = {gu::kNearest, gu::kLinear, gu::kLinearMipmapLinear, gu::kNearestMipmapNearest};
    gu::TexFilter(kFilters[g.below(4)], kFilters[g.below(2)]);
    gu::TexWrap(g.below(2), g.below(2));
    static const int kFuncs[] = {gu::kTfxModulate, gu::kTfxModulate, gu::kTfxReplace, gu::kTfxDecal, gu::kTfxAdd,
                                 gu::kTfxBlend};
    gu::TexFunc(kFuncs[g.below(6)], g.chance(70) ? gu::kTccRgba : gu::kTccRgb);
    if (g.chance(70)) {
        gu::Enable(gu::kBlend);
        if (g.chance(70))
            gu::BlendFunc(gu::kAdd, gu::kSrcAlpha, gu::kOneMinusSrcAlpha, 0, 0);
        else
            gu::BlendFunc(g.below(6), g.below(11), g.below(11), xorshift(g.s), xorshift(g.s));
    } else {
        gu::Disable(gu::kBlend);
    }
    if (g.chance(60)) {
        gu::Enable(gu::kAlphaTest);
        gu::AlphaFunc(g.chance(50) ? gu::kGreater : g.below(8), g.below(256), g.chance(70) ? 0xFF : g.below(256));
    } else {
        gu::Disable(gu::kAlphaTest);
    }
    if (g.chance(20)) {
        gu::Enable(gu::kDepthTest);
        gu::DepthFunc(g.below(8));
        gu::DepthMask(g.below(2));
    } else {
        gu::Disable(gu::kDepthTest);
    }
    if (g.chance(5)) gu::Enable(gu::kColorTest); else gu::Disable(gu::kColorTest);
    static const uint32_t kColours[] = {0xFFFFFFFF, 0x80FFFFFF, 0xFF8040C0, 0x00FFFFFF, 0x4020A0FF};
    for (int k = 0; k < 3; ++k) {
        const uint32_t colour = g.chance(20) ? xorshift(g.s) : kColours[g.below(5)];
        const int x0 = g.in(-20, 470), y0 = g.in(-20, 260);
        int x1 = x0 + g.in(-30, 480), y1 = y0 + g.in(-30, 280);
        const int u0 = g.in(0, 2 * size), v0 = g.in(0, 2 * size);
        int u1 = g.in(0, 2 * size), v1 = g.in(0, 2 * size);
        if (g.chance(30)) {  // one texel a pixel, within the texture or across its edge
            x1 = x0 + g.in(1, size), y1 = y0 + g.in(1, size);
            u1 = u0 + (x1 - x0), v1 = v0 + (y1 - y0);
        }
        const int z = g.in(0, 65535);
        switch (g.below(3)) {
            case 0: sprite(x0, y0, x1, y1, u0, v0, u1, v1, colour, z); break;
            case 1: turned_quad(x0, y0, x1, y1, g.in(1, 2 * size), g.in(1, 2 * size), g.chance(50), colour, z); break;
            default: {
                static gu::VertexTexColor16 t[4];
                t[0] = tv(u0, v0, colour, x0, y0, z);
                t[1] = tv(u1, v0, xorshift(g.s), x1, y0 + g.in(-40, 40), z);
                t[2] = tv(u0, v1, colour, x0 + g.in(-40, 40), y1, z);
                t[3] = tv(u1, v1, xorshift(g.s), x1, y1, g.in(0, 65535));
                strip(t, 4);
            }
        }
    }
}

TEST(GeVectorPaths, RandomDrawsGiveTheScalarLoopsBytes) {
    scene_fresh();
    const std::vector<uint8_t> start(vram(), vram() + 0x88000 + 0x44000);
    const std::vector<int> lanes = host_lanes();
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        const std::vector<uint64_t> hashes = hashes_by_lanes(start, [&] {
            gu::DepthBuffer(reinterpret_cast<void*>(0x88000), 512);
            gu::Enable(gu::kScissorTest);
            random_case(seed);
        });
        for (size_t k = 1; k < hashes.size(); ++k) ASSERT_EQ(hashes[0], hashes[k]) << "seed " << seed << ", " << lanes_name(lanes[k]);
    }
}

// A full-screen draw of each filter into each 16-bit target, enlarged and
// shrunk, where the rows' lengths are and are not multiples of the lanes.
TEST(GeVectorPaths, WholeScreenRowsOfEveryLength) {
    scene_fresh();
    const std::vector<uint8_t> start(vram(), vram() + 0x88000 + 0x44000);
    struct Case {
        int target, filter, width;
        bool blend;
    };
    const Case cases[] = {{gu::kPsm5551, gu::kLinear, 480, false}, {gu::kPsm5551, gu::kLinear, 477, true},
                          {gu::kPsm5650, gu::kLinear, 473, true},  {gu::kPsm4444, gu::kNearest, 479, true},
                          {gu::kPsm5551, gu::kNearest, 3, true},   {gu::kPsm8888, gu::kLinear, 401, true}};
    const std::vector<int> lanes = host_lanes();
    for (const Case& c : cases) {
        const std::vector<uint64_t> hashes = hashes_by_lanes(start, [&] {
            gu::DrawBuffer(c.target, nullptr, 512);
            scene_texture(gu::kPsm5551, false, 256);
            gu::TexFilter(c.filter, c.filter);
            gu::TexWrap(gu::kClamp, gu::kClamp);
            if (c.blend) gu::Enable(gu::kBlend);
            if (c.blend) gu::Enable(gu::kAlphaTest);
            sprite(0, 0, c.width, 272, 0, 0, 242, 232);  // the display's enlarged picture
            sprite(0, 0, c.width, 100, 0, 0, 250, 256, 0xC080FFFF);  // shrunk down
        });
        for (size_t k = 1; k < hashes.size(); ++k)
            EXPECT_EQ(hashes[0], hashes[k]) << "target " << c.target << " filter " << c.filter << " width " << c.width
                                            << ", " << lanes_name(lanes[k]);
    }
}

// Sprites at one texel a pixel of every texture format, starting on odd and
// even texels, of lengths around the lanes' width.
TEST(GeVectorPaths, OneTexelAPixelRowsOfEveryFormat) {
    scene_fresh();
    const std::vector<uint8_t> start(vram(), vram() + 0x88000 + 0x44000);
    const std::vector<int> lanes = host_lanes();
    for (int psm = 0; psm < 8; ++psm)
        for (int swizzle = 0; swizzle < 2; ++swizzle) {
            const std::vector<uint64_t> hashes = hashes_by_lanes(start, [&] {
                scene_texture(psm, swizzle != 0);
                scene_clut(gu::kPsm5551, 0, 0xFF, 3);
                gu::Enable(gu::kBlend);
                gu::Enable(gu::kAlphaTest);
                int y = 0;
                for (int u0 : {0, 1, 5})
                    for (int w : {1, 2, 7, 8, 9, 15, 16, 17, 33, 59}) {
                        sprite(3 + u0, y, 3 + u0 + w, y + 3, u0, u0, u0 + w, u0 + 3, 0xFFFFFFFF);
                        y += 4;
                    }
            });
            for (size_t k = 1; k < hashes.size(); ++k)
                EXPECT_EQ(hashes[0], hashes[k]) << "format " << psm << " swizzled " << swizzle << ", " << lanes_name(lanes[k]);
        }
}

// Narrow sprites (rows of eight pixels and around it, one to seventeen rows,
// so odd row counts too) of every target format under each blend and alpha
// test: the rows written a pair at a time give the bytes of rows written one
// by one.
TEST(GeVectorPaths, NarrowSpritesOfEveryTargetBlendAndTest) {
    scene_fresh();
    const std::vector<uint8_t> start(vram(), vram() + 0x88000 + 0x44000);
    const std::vector<int> lanes = host_lanes();
    static const int kTargets[] = {gu::kPsm5650, gu::kPsm5551, gu::kPsm4444, gu::kPsm8888};
    for (int target : kTargets)
        for (int blend = 0; blend < 3; ++blend)
            for (int test = 0; test < 3; ++test) {
                const std::vector<uint64_t> hashes = hashes_by_lanes(start, [&] {
                    gu::DrawBuffer(target, nullptr, 512);
                    scene_texture(gu::kPsmT4, false);
                    scene_clut(gu::kPsm5551, 0, 0xFF, 2);
                    if (blend == 0) gu::Disable(gu::kBlend); else gu::Enable(gu::kBlend);
                    if (blend == 2) gu::BlendFunc(gu::kAdd, gu::kFix, gu::kOneMinusSrcAlpha, 0x80808080, 0);
                    if (test == 0) gu::Disable(gu::kAlphaTest); else gu::Enable(gu::kAlphaTest);
                    gu::AlphaFunc(test == 1 ? gu::kGreater : gu::kLess, 0x40, 0xFF);
                    int x = 0, y = 0;
                    for (int w : {7, 8, 9, 16})
                        for (int h : {1, 2, 3, 8, 17}) {
                            sprite(x, y, x + w, y + h, h, w, h + w, w + h, h % 2 ? 0x80FFFFFF : 0xFFFFFFFF);
                            x += 20;
                            if (x > 440) x = 0, y += 20;
                        }
                });
                for (size_t k = 1; k < hashes.size(); ++k)
                    EXPECT_EQ(hashes[0], hashes[k]) << "target " << target << " blend " << blend << " test " << test
                                                    << ", " << lanes_name(lanes[k]);
            }
}

// A flat quad TL, TR, BL, BR over texture corners (u0, v0) .. (u1, v1), its
// lower edge moved `shear` pixels sideways and its right side `tilt` pixels
// down (both 0: an upright quad).
void sheared_quad(int x, int y, int w, int h, int shear, int tilt, int u0, int v0, int u1, int v1, uint32_t colour) {
    static gu::VertexTexColor16 q[4];
    q[0] = tv(u0, v0, colour, x, y);
    q[1] = tv(u1, v0, colour, x + w, y + tilt);
    q[2] = tv(u0, v1, colour, x + shear, y + h);
    q[3] = tv(u1, v1, colour, x + shear + w, y + h + tilt);
    strip(q, 4);
}

// Flat quads, linearly filtered and nearest, whose rows go to the triangles
// (sheared, as a scrolled line shears a plane's rows, and tilted, so that the
// texture rows change along a screen row), in every texture format,
// swizzled or not, wrapped and clamped: rows of lengths around the lanes',
// near a texel a pixel and scaled, past the texture's edges; the texture
// apart from what the quads write and inside the rows they write (the
// texture in video memory, so that each row reads what the rows before it
// wrote).
TEST(GeVectorPaths, ShearedFilteredQuadsOfEveryFormat) {
    scene_fresh();
    const std::vector<uint8_t> start(vram(), vram() + 0x88000 + 0x44000);
    const std::vector<int> lanes = host_lanes();
    struct Quad {
        int w, h, shear, tilt, u0, v0, u1, v1;
    };
    static const Quad kQuads[] = {
        {249, 16, 144, 0, 0, 224, 248, 240},  // a plane's row: nearly a texel a pixel across, sheared far
        {61, 16, -9, 0, 3, 10, 64, 26},       {8, 9, 3, 0, 0, 0, 8, 9},        {13, 20, 1, 0, 50, 40, 90, 70},
        {100, 30, 17, 3, 10, 5, 30, 90},      {33, 12, -40, 0, 70, 60, 5, 80}, {7, 40, 2, 0, 0, 0, 120, 13},
        {120, 25, 5, 0, -20, -8, 100, 17},
    };
    for (int filter : {gu::kLinear, gu::kNearest})
        for (int psm = 0; psm < 8; ++psm)
            for (int swizzle = 0; swizzle < 2; ++swizzle)
                for (int in_target = 0; in_target < 2; ++in_target)
                    for (int wrap = 0; wrap < 2; ++wrap) {
                        const std::vector<uint64_t> hashes = hashes_by_lanes(start, [&] {
                            scene_texture(psm, swizzle != 0);
                            if (in_target) gu::TexImage(0, 64, 64, 64, vram() + 128 * 1024);  // from row 128 of the target
                            scene_clut(gu::kPsm5551, 0, 0xFF, 3);
                            gu::TexFilter(filter, filter);
                            gu::TexWrap(wrap, wrap);
                            gu::Enable(gu::kBlend);
                            gu::Enable(gu::kAlphaTest);
                            int x = 4, y = in_target ? 110 : 2;
                            for (const Quad& q : kQuads) {
                                sheared_quad(x, y, q.w, q.h, q.shear, q.tilt, q.u0, q.v0, q.u1, q.v1,
                                             q.h % 2 ? 0xC0FF80FF : 0xFFFFFFFF);
                                y += q.h + 4;
                                if (y > 230) y = in_target ? 110 : 2, x += 160;
                            }
                            // Fractional corners and texture coordinates, where every product and sum rounds.
                            static FloatVertex f[4];
                            const float fx = 300.37f, fy = in_target ? 111.61f : 150.61f;
                            f[0] = {0.31f, 3.7f, 0xFFFFFFFF, fx, fy, 0};
                            f[1] = {57.93f, 4.1f, 0xFFFFFFFF, fx + 97.13f, fy + 0.77f, 0};
                            f[2] = {1.13f, 29.9f, 0xFFFFFFFF, fx + 23.29f, fy + 31.3f, 0};
                            f[3] = {58.71f, 30.3f, 0xFFFFFFFF, fx + 120.41f, fy + 32.06f, 0};
                            gu::DrawArray(gu::kTriangleStrip, kVertexFloat, 4, nullptr, f);
                        });
                        for (size_t k = 1; k < hashes.size(); ++k)
                            EXPECT_EQ(hashes[0], hashes[k]) << "filter " << filter << " format " << psm << " swizzled " << swizzle
                                                             << " in the target " << in_target << " wrap " << wrap << ", " << lanes_name(lanes[k]);
                    }
}

// 4-bit sprites in every 16-bit target under each blend and alpha test, with
// vertex colours white, tinted, half and fully transparent, through colour
// tables of 5551 (whole alphas), 4444 (partial ones) and 8888 entries loaded
// anew between sprites of one state: swizzled or not, from odd and even
// columns, widths around the lanes', mirrored, and rows whose bytes reach the
// end of video memory (the texture in its last rows).
TEST(GeVectorPaths, FourBitSpritesOfEveryTargetBlendTestAndColour) {
    scene_fresh();
    const std::vector<uint8_t> start(vram(), vram() + 0x88000 + 0x44000);
    const std::vector<int> lanes = host_lanes();
    static const int kTargets[] = {gu::kPsm5650, gu::kPsm5551, gu::kPsm4444};
    static const uint32_t kColours[] = {0xFFFFFFFF, 0xFF80C0FF, 0x80FFFFFF, 0x00FFFFFF};
    uint8_t* const last_rows = vram() + console::kEdramSize - 64 * 32;  // a 64 x 64 4-bit texture's end at the end
    std::memcpy(last_rows, g_scene_texels, 64 * 32);
    for (int target : kTargets)
        for (int blend = 0; blend < 2; ++blend)
            for (int test = 0; test < 4; ++test)
                for (int swizzle = 0; swizzle < 2; ++swizzle) {
                    const std::vector<uint64_t> hashes = hashes_by_lanes(start, [&] {
                        gu::DrawBuffer(target, nullptr, 512);
                        scene_texture(gu::kPsmT4, swizzle != 0);
                        if (blend) gu::Enable(gu::kBlend); else gu::Disable(gu::kBlend);
                        if (test == 0) gu::Disable(gu::kAlphaTest); else gu::Enable(gu::kAlphaTest);
                        static const int kFuncs[] = {gu::kGreater, gu::kGreater, gu::kLess, gu::kEqual};
                        gu::AlphaFunc(kFuncs[test], test == 3 ? 0xFF : 0x40, 0xFF);
                        int x = 0, y = 0, k = 0;
                        for (int table : {gu::kPsm5551, gu::kPsm4444, gu::kPsm8888})
                            for (uint32_t colour : kColours)
                                for (int w : {1, 7, 8, 9, 16, 17, 40}) {
                                    gu::ClutMode(table, 0, 0xFF, k % 3);
                                    gu::ClutLoad(32, g_scene_clut + (k % 5) * 32);
                                    gu::TexFunc(k % 4 == 3 ? gu::kTfxReplace : gu::kTfxModulate, gu::kTccRgba);
                                    const int u0 = k % 3;
                                    if (k % 7 == 6)
                                        sprite(x, y, x + w, y + 5, u0 + w, 9, u0, 4, colour);  // mirrored
                                    else
                                        sprite(x, y, x + w, y + 5, u0, k % 11, u0 + w, k % 11 + 5, colour);
                                    ++k;
                                    x += w + 3;
                                    if (x > 420) x = 0, y += 7;
                                }
                        // The last rows of video memory: whole rows readable, and past the end.
                        gu::TexImage(0, 64, 64, 64, last_rows);
                        gu::ClutMode(gu::kPsm5551, 0, 0xFF, 1);
                        sprite(10, 240, 74, 262, 0, 40, 64, 62);
                        gu::TexImage(0, 64, 64, 64, last_rows + 1024);
                        sprite(100, 240, 164, 262, 0, 20, 64, 42);
                    });
                    for (size_t k = 1; k < hashes.size(); ++k)
                        EXPECT_EQ(hashes[0], hashes[k]) << "target " << target << " blend " << blend << " test " << test
                                                        << " swizzled " << swizzle << ", " << lanes_name(lanes[k]);
                }
}

// The colour table is a copy of its bytes at each load: a load of other bytes,
// or a change of the table's format, shows at the next draw; a change of the
// source after its load does not.
TEST(GeVectorPaths, ColourTableFollowsLoadsAndFormat) {
    fresh();
    alignas(16) static uint8_t texels[8 * 8];
    alignas(16) static uint16_t table[512];  // the 32 blocks a load reads
    std::memset(texels, 0x33, sizeof texels);  // every texel index 3 (T4) or 0x33 (T8)
    auto colour = [&](uint16_t c, int start) {
        table[3 | start << 4] = c;
        table[0x33 | start << 4] = c;
    };
    gu::Enable(gu::kTexture2D);
    gu::TexFunc(gu::kTfxReplace, gu::kTccRgba);
    for (int psm : {gu::kPsmT8, gu::kPsmT4}) {
        gu::TexMode(psm, 0, 0, 0);
        gu::TexImage(0, 8, 8, 8, texels);
        colour(kRed, 0);
        gu::ClutMode(gu::kPsm5551, 0, 0xFF, 0);
        gu::ClutLoad(32, table);
        sprite(0, 0, 4, 4, 0, 0, 4, 4);
        EXPECT_EQ(pixel(1, 1), kRed);
        colour(kGreen, 0);  // changed after the load: not seen until loaded again
        sprite(0, 0, 4, 4, 0, 0, 4, 4);
        EXPECT_EQ(pixel(1, 1), kRed);
        gu::ClutLoad(32, table);
        sprite(0, 0, 4, 4, 0, 0, 4, 4);
        EXPECT_EQ(pixel(1, 1), kGreen);
        gu::ClutLoad(32, table);  // the same bytes again
        sprite(0, 0, 4, 4, 0, 0, 4, 4);
        EXPECT_EQ(pixel(1, 1), kGreen);
        gu::ClutMode(gu::kPsm5650, 0, 0xFF, 0);  // the same bytes read as 5650: 0x83E0 is green 0x1F, blue 0x10
        sprite(0, 0, 4, 4, 0, 0, 4, 4);
        EXPECT_EQ(pixel(1, 1), px5551(0, 125, 132, 255));
        gu::ClutMode(gu::kPsm5551, 0, 0xFF, 1);  // start 1: index 0x13 (T4), 0x33 (T8)
        colour(kBlue, 1);
        gu::ClutLoad(32, table);
        sprite(0, 0, 4, 4, 0, 0, 4, 4);
        EXPECT_EQ(pixel(1, 1), kBlue);
        std::memset(table, 0, sizeof table);
    }
}

}  // namespace
