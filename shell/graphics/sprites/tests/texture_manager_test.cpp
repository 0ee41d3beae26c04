// The texture manager: slot allocation and release, every AIM pixel format
// loading, binding and drawing, the bound-slot bookkeeping, failed loads, and
// uploads into the last bytes of video memory, which free the platform
// layer's page-cache slots they overwrite.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "console/kernel/memory.h"
#include "shell/graphics/sprites/sprite_manager.h"
#include "shell/graphics/tests/graphics_test_support.h"
#include "shell/graphics/sprites/texture_manager.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/draw/draw_layout.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/draw/env.h"
#include "shell/platform/psx/ot.h"
#include "shell/platform/psx/prim.h"
#include "shell/platform/psx/texture_cache.h"
#include "shell/platform/psx/vram.h"
#include "shell/platform/util/singleton.h"
#include "shell/shell_reset.h"
#include "tools/testdisc/le_bytes.h"
#include "tools/testdisc/aim_writer.h"
#include "tools/testdisc/disc_graphics.h"
#include "tools/testdisc/test_images.h"

namespace {

using namespace gtest_support;
using testdisc::AimFormat;

constexpr uint32_t kRed = 0xFF0000FF, kBlue = 0xFFFF0000;

std::vector<uint8_t> small_image(AimFormat f = AimFormat::k8888, uint32_t a = kRed, uint32_t b = kBlue) {
    return testdisc::checker_aim(f, 16, 16, a, b, 8);
}

// Draws slot `slot` as a 16 x 16 textured rectangle at (0, 0), unblended,
// texture colours as they are.
void draw_slot(int32_t slot) {
    CSharedRef<CSpriteMng> m;
    SprRectTex r{};
    r.head = spr_header(kSprRectTex, slot);
    r.head.blend = kSprBlendOff;
    r.head.tex_func = kSprTexReplace;
    r.head.min_filter = r.head.mag_filter = kSprFilterNearest;
    r.x = 0, r.y = 0, r.w = 16, r.h = 16;
    r.color = 0xFFFFFFFF;
    r.uv[0] = {0, 0}, r.uv[1] = {16, 0}, r.uv[2] = {0, 16}, r.uv[3] = {16, 16};
    m->DrawPrim(reinterpret_cast<uint8_t*>(&r));
}

TEST(TextureManager, PowerOfTwoAndTexelBytes) {
    const struct { int32_t n, pow2; } sizes[] = {{0, 1}, {1, 1}, {3, 4}, {300, 512}, {512, 512}, {513, 0}};
    for (const auto& c : sizes) EXPECT_EQ(texture_pow2(c.n), c.pow2) << c.n;
    const int32_t bytes[] = {2, 2, 2, 4, 1, 1, 2, 4};
    for (int32_t f = 0; f < 8; ++f) EXPECT_EQ(texel_bytes(f), bytes[f]) << f;
    EXPECT_EQ(texel_bytes(8), 0);
    EXPECT_EQ(texel_bytes(-1), 0);
}

TEST(TextureManager, OnDemandSlotsRunOutAndReleaseLeavesFixedSlotsAndTheBoundIndex) {
    with_pack({{"DATA/FIXED.AIM", small_image()}}, [] {
        CTextureMng tm;
        tm.FixLoad(4, "DATA/FIXED.AIM");
        ASSERT_NE(tm.Slot(4)->format, -1);
        const std::vector<uint8_t> img = small_image();
        for (int32_t i = 10; i < 127; ++i) ASSERT_EQ(tm.LoadFromMemory(img.data()), i);
        EXPECT_EQ(tm.LoadFromMemory(img.data()), 127);
        EXPECT_EQ(tm.LoadFromMemory(img.data()), -1);
        EXPECT_EQ(tm.CreateEmpty(5, 8, 8), -1);
        tm.Bind(4);
        tm.Release(kTextureAllOnDemand);
        for (int32_t i = 10; i < 128; ++i) EXPECT_EQ(tm.Slot(i)->format, -1) << i;
        EXPECT_NE(tm.Slot(4)->format, -1);
        EXPECT_EQ(tm.Bound(), 4);
        tm.Release(4);
        EXPECT_EQ(tm.Bound(), -1);
        // Numbers that name no slot change nothing.
        tm.Release(-1);
        tm.Release(200);
        tm.Bind(500);
        EXPECT_EQ(tm.Bound(), -1);
    });
}

TEST(TextureManager, EveryPixelFormatLoadsBindsAndDraws) {
    const AimFormat formats[] = {AimFormat::k5650,   AimFormat::k5551,  AimFormat::k4444,   AimFormat::k8888,
                                 AimFormat::kIndex4, AimFormat::kIndex8, AimFormat::kIndex16, AimFormat::kIndex32};
    with_pack({}, [&] {
        for (AimFormat f : formats) {
            SCOPED_TRACE(static_cast<int>(f));
            CTextureMng& tm = *CSharedInstance<CTextureMng>::Acquire();
            const std::vector<uint8_t> img = small_image(f);
            const int32_t slot = tm.LoadFromMemory(img.data());
            ASSERT_GE(slot, 10);
            EXPECT_EQ(tm.Slot(slot)->format, static_cast<int32_t>(f));
            int32_t w = 0, h = 0;
            tm.GetImageSize(slot, &w, &h);
            EXPECT_EQ(w, 16);
            EXPECT_EQ(h, 16);
            begin_target();
            draw_slot(slot);
            EXPECT_EQ(pixel(3, 3), as5551(kRed));
            EXPECT_EQ(pixel(12, 3), as5551(kBlue));
            EXPECT_EQ(pixel(12, 12), as5551(kRed));
            tm.Release(slot);
            CSharedInstance<CTextureMng>::Release();
        }
    });
}

TEST(TextureManager, BindsOnceAndLoadsThePaletteInWholeBlocks) {
    const struct { uint16_t entries; int blocks; } palettes[] = {{16, 2}, {12, 1}, {256, 32}};
    with_pack({}, [&] {
        for (const auto& p : palettes) {
            testdisc::AimDesc d;
            d.format = p.entries > 16 ? AimFormat::kIndex8 : AimFormat::kIndex4;
            d.width = d.height = 8;
            d.data.assign(testdisc::aim_data_size(d.format, 8, 8), 0);
            d.palette.assign(p.entries, 0xFF00FF00);
            const std::vector<uint8_t> img = testdisc::build_aim(d);
            CTextureMng tm;
            const int32_t slot = tm.LoadFromMemory(img.data());
            begin_target();
            console::test::ge_log(true);
            console::test::ge_counters_reset();
            tm.Bind(slot);
            tm.Bind(slot);
            EXPECT_EQ(console::test::ge_counters().texture_binds, 1u);
            EXPECT_EQ(console::test::ge_counters().clut_loads, 1u);
            const auto lines = console::test::ge_log_lines();
            EXPECT_NE(std::find(lines.begin(), lines.end(), "clut " + std::to_string(p.blocks)), lines.end())
                << p.entries;
            console::test::ge_log(false);
        }
    });
}

// After a release of every on-demand slot the remembered binding must not
// hide a new image loaded into the same slot.
TEST(TextureManager, AReloadedSlotIsBoundAfresh) {
    with_pack({}, [] {
        CTextureMng& tm = *CSharedInstance<CTextureMng>::Acquire();
        const std::vector<uint8_t> red = small_image(AimFormat::k8888, kRed, kRed);
        const std::vector<uint8_t> blue = small_image(AimFormat::k8888, kBlue, kBlue);
        const int32_t first = tm.LoadFromMemory(red.data());
        tm.Bind(first);
        tm.Release(kTextureAllOnDemand);
        ASSERT_EQ(tm.LoadFromMemory(blue.data()), first);
        begin_target();
        draw_slot(first);
        EXPECT_EQ(pixel(5, 5), as5551(kBlue));
        CSharedInstance<CTextureMng>::Release();
    });
}

TEST(TextureManager, ImagesThatDoNotLoadLeaveTheSlotFree) {
    std::vector<uint8_t> too_wide = small_image();
    testdisc::put_le16(too_wide, 10, 513);  // buffer width beyond the engine's 512
    std::vector<uint8_t> short_file = small_image();
    short_file.resize(100);
    with_pack({{"DATA/WIDE.AIM", too_wide}, {"DATA/SHORT.AIM", short_file}}, [&] {
        CTextureMng tm;
        for (const char* path : {"DATA/MISSING.AIM", "DATA/WIDE.AIM", "DATA/SHORT.AIM"}) {
            EXPECT_EQ(tm.Load(path), -1) << path;
            EXPECT_EQ(tm.Slot(10)->format, -1) << path;
            EXPECT_EQ(tm.Slot(10)->aim, nullptr) << path;
        }
        tm.FixLoad(3, "DATA/MISSING.AIM");
        EXPECT_EQ(tm.Slot(3)->format, -1);
        EXPECT_EQ(tm.Slot(3)->texels, nullptr);
        int32_t w = 7, h = 7;
        tm.GetImageSize(3, &w, &h);
        EXPECT_EQ(w, 0);
        EXPECT_EQ(h, 0);
        EXPECT_EQ(tm.LoadFromMemory(short_file.data(), short_file.size()), -1);
        EXPECT_EQ(tm.Slot(10)->format, -1);
    });
}

// Draws slot `slot` with linear filtering, its w x h texels stretched over
// 4w x 4h pixels at (0, 0): every edge texel is sampled with its neighbours.
void draw_slot_filtered(int32_t slot, int32_t w, int32_t h) {
    CSharedRef<CSpriteMng> m;
    SprRectTex r{};
    r.head = spr_header(kSprRectTex, slot);
    r.head.blend = kSprBlendOff;
    r.head.tex_func = kSprTexReplace;
    r.head.min_filter = r.head.mag_filter = kSprFilterLinear;
    r.x = 0, r.y = 0, r.w = 4 * w, r.h = 4 * h;
    r.color = 0xFFFFFFFF;
    r.uv[0] = {0, 0}, r.uv[1] = {static_cast<uint16_t>(w), 0}, r.uv[2] = {0, static_cast<uint16_t>(h)};
    r.uv[3] = {static_cast<uint16_t>(w), static_cast<uint16_t>(h)};
    m->DrawPrim(reinterpret_cast<uint8_t*>(&r));
}

std::vector<uint8_t> plain_image(uint16_t w, uint16_t h, uint32_t colour) {
    testdisc::AimDesc d;
    d.format = AimFormat::k8888;
    d.width = w, d.height = h;
    d.data = testdisc::pack_pixels(d.format, std::vector<uint32_t>(size_t{w} * h, colour));
    return testdisc::build_aim(d);
}

// The engine reads a bound image as its power-of-two size (8 x 4 for 5 x 3)
// in rows of the buffer width, and a filtered edge texel reads its neighbour:
// the slot's block holds all of that, the texels past the image's rows zero.
TEST(TextureManager, AnImageBlockHoldsAllTheEngineReads) {
    EXPECT_EQ(texture_footprint_bytes(3, 8, 4, 5), (3 * 5 + 8) * 4);
    EXPECT_EQ(texture_footprint_bytes(4, 8, 4, 5), 3 * 2 + 3 + 1);  // 4-bit rows of 5 texels: 2 bytes
    EXPECT_EQ(texture_footprint_bytes(3, 512, 4, 512), 4 * 512 * 4);
    EXPECT_EQ(texture_footprint_bytes(8, 8, 4, 5), 0);
    EXPECT_EQ(texture_footprint_bytes(3, 8, 4, 0), 0);

    const std::vector<uint8_t> small = plain_image(5, 3, kRed);
    const std::vector<uint8_t> picture = testdisc::bg_picture(100, 50, 5, 3, small);
    const std::vector<uint8_t> wide = plain_image(512, 3, kBlue);  // 6144 bytes: three whole pack granules
    with_pack({{"DATA/WIDE.AIM", wide}}, [&] {
        CTextureMng& tm = *CSharedInstance<CTextureMng>::Acquire();
        const int32_t s = tm.LoadFromMemory(small.data(), small.size());
        ASSERT_GE(s, 10);
        ASSERT_GE(tm.Slot(s)->aim->DataCapacity(), size_t{(3 * 5 + 8) * 4});
        const auto* block = static_cast<const uint8_t*>(tm.Slot(s)->aim->Data());
        EXPECT_TRUE(std::all_of(block + 5 * 3 * 4, block + (3 * 5 + 8) * 4, [](uint8_t b) { return b == 0; }));
        begin_target();
        draw_slot_filtered(s, 5, 3);
        EXPECT_EQ(pixel(10, 6), as5551(kRed));

        const int32_t w = tm.Load("DATA/WIDE.AIM");
        ASSERT_GE(w, 10);
        EXPECT_GE(tm.Slot(w)->aim->DataCapacity(), size_t{4 * 512 * 4});
        begin_target();
        draw_slot_filtered(w, 100, 3);
        EXPECT_EQ(pixel(200, 6), as5551(kBlue));

        CSharedRef<CSpriteMng> m;
        const int32_t sp = m->CreateSpriteFromMemory(picture.data(), picture.size(), 0);
        ASSERT_GE(sp, 0);
        begin_target();
        m->DrawAll();
        EXPECT_EQ(pixel(102, 51), as5551(kRed));
        m->ReleaseSprite(kSprSprites);
        CSharedInstance<CTextureMng>::Release();
    });
}

TEST(TextureManager, HeadersWhoseBufferDoesNotHoldTheImageAreRefused) {
    const struct { const char* what; int at; uint16_t value; } cases[] = {
        {"buffer of no rows", 12, 0},
        {"buffer of no columns", 10, 0},
        {"image wider than its buffer", 6, 6},
        {"image taller than its buffer", 8, 4},
    };
    with_pack({}, [&] {
        CTextureMng tm;
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            std::vector<uint8_t> img = plain_image(5, 3, kRed);
            testdisc::put_le16(img, c.at, c.value);
            EXPECT_EQ(tm.LoadFromMemory(img.data(), img.size()), -1);
            EXPECT_EQ(tm.LoadFromMemory(img.data()), -1);
            EXPECT_EQ(tm.Slot(10)->format, -1);
            CAimImage aim;
            EXPECT_EQ(aim.LoadFromMemory(img.data(), img.size()), 0);
            EXPECT_FALSE(aim.Loaded());
        }
    });
}

// An upload of n bytes takes the last n bytes of video memory; what is too
// large (0x28000 bytes and over) keeps drawing from main memory.
TEST(TextureManager, UploadsTakeTheLastBytesOfVideoMemory) {
    const struct { AimFormat format; uint16_t w, h; bool fits; } cases[] = {
        {AimFormat::kIndex8, 64, 64, true},     // 4096 bytes
        {AimFormat::kIndex8, 100, 100, true},   // 128 x 128 texture from 10000 bytes of data
        {AimFormat::k8888, 64, 128, true},      // 32768
        {AimFormat::kIndex8, 256, 256, true},   // 65536
        {AimFormat::k8888, 256, 128, true},     // 131072: the largest below the limit
        {AimFormat::k8888, 256, 256, false},    // 262144
    };
    with_pack({}, [&] {
        uint8_t* top = console::edram() + console::edram_size();
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
            const std::vector<uint8_t> img = testdisc::checker_aim(c.format, c.w, c.h, kRed, kBlue, 8);
            CTextureMng& tm = *CSharedInstance<CTextureMng>::Acquire();
            const int32_t slot = tm.LoadFromMemory(img.data());
            ASSERT_GE(slot, 10);
            void* before = tm.Slot(slot)->texels;
            std::memset(top - 0x40000, 0xEE, 0x40000);
            EXPECT_EQ(tm.Upload(slot), c.fits ? 1 : 0);
            uint8_t* texels = static_cast<uint8_t*>(tm.Slot(slot)->texels);
            const size_t size = size_t(texel_bytes(tm.Slot(slot)->format)) * tm.Slot(slot)->width * tm.Slot(slot)->height;
            if (c.fits) {
                EXPECT_EQ(texels, top - size);
                const size_t n = static_cast<size_t>(testdisc::get_le32(img, 28));
                EXPECT_EQ(std::memcmp(texels, img.data() + 32, n), 0);
                for (size_t i = n; i < size; ++i) ASSERT_EQ(texels[i], 0) << i;
                EXPECT_EQ(texels[-1], 0xEE);  // nothing below the area
            } else {
                EXPECT_EQ(texels, before);
                EXPECT_EQ(top[-1], 0xEE);  // video memory untouched
            }
            begin_target();
            draw_slot(slot);
            EXPECT_EQ(pixel(3, 3), as5551(kRed));
            EXPECT_EQ(pixel(12, 3), as5551(kBlue));
            tm.Restore(slot);
            EXPECT_EQ(tm.Slot(slot)->texels, before);
            tm.Release(slot);
            CSharedInstance<CTextureMng>::Release();
        }
        CTextureMng tm;
        const int32_t empty = tm.CreateEmpty(5, 256, 256);
        ASSERT_GE(empty, 10);
        EXPECT_EQ(static_cast<uint8_t*>(tm.Slot(empty)->texels), top - 65536);
        for (size_t i = 0; i < 65536; ++i) ASSERT_EQ(top[-1 - static_cast<ptrdiff_t>(i)], 0) << i;
        EXPECT_EQ(tm.CreateEmpty(3, 256, 256), -1);
        EXPECT_EQ(tm.Slot(empty + 1)->format, -1);
    });
}

// The upload area reaches down over the last slots of the platform layer's
// page cache: the slots it overwrites are freed, so their pages draw their own
// pixels (from main memory, then from wherever the game loads them again),
// never the uploaded image's bytes; the slots below keep their pages.
TEST(TextureManager, AnUploadOverCacheSlotsFreesThem) {
    with_pack({}, [] {
        game_interface_attach();
        psx_draw_reset();
        psx_gpu_reset(0);
        PsxDrawEnv env{};
        psx_draw_env_default(&env, 0, 0, 320, 240);
        psx_draw_env_put(&env);
        // Page 15 (x 576, y 256), 8-bit: colour 5 everywhere, white in the CLUT.
        // The image's indices 0 and 1 would show as nothing and red.
        psx_vram_clear();
        const std::vector<uint16_t> pixels(64 * 256, 0x0505);
        const PsxRect r{576, 256, 64, 256};
        psx_vram_load_image(&r, pixels.data());
        uint16_t colours[256] = {};
        colours[1] = 0x001F;
        colours[5] = 0x7FFF;
        const uint16_t clut = psx_load_clut256(colours, 0, 490);
        for (int32_t page = 0; page < 16; ++page) psx_texture_cache_load(page);  // page n in slot n
        uint8_t* cache = console::edram() + kPsxTextureCacheOffset;

        auto page15_drawn = [&] {
            static uint32_t ot[1];
            static PsxTPagePrim tpage;
            static PsxSprite sprite;
            psx_ot_clear(ot, 1);
            psx_prim_init_tpage(&tpage, 0, 0, 0x80 | 15);
            psx_prim_init_sprite(&sprite);
            sprite.x = 0, sprite.y = 0, sprite.u = 0, sprite.v = 0, sprite.w = 16, sprite.h = 16;
            sprite.clut = clut;
            sprite.r = sprite.g = sprite.b = 128;
            psx_ot_add_prim(&ot[0], &sprite);
            psx_ot_add_prim(&ot[0], &tpage);
            psx_ot_draw(ot);
            return console::test::edram_pixel_rgba(kEdramFrameImage, 4, 4);
        };
        ASSERT_EQ(page15_drawn(), 0xFFFFFFFFu);

        // 65536 bytes from 0x1F0000: the upper half of slot 14 and all of slot 15.
        CTextureMng& tm = *CSharedInstance<CTextureMng>::Acquire();
        const std::vector<uint8_t> img = testdisc::checker_aim(AimFormat::kIndex8, 256, 256, kRed, kBlue, 8);
        const int32_t slot = tm.LoadFromMemory(img.data());
        ASSERT_EQ(tm.Upload(slot), 1);
        EXPECT_EQ(psx_texture_cache_find(13), cache + 13 * kPsxPageBytes);
        EXPECT_EQ(psx_texture_cache_find(14), nullptr);
        EXPECT_EQ(psx_texture_cache_find(15), nullptr);
        EXPECT_EQ(psx_texture_page_address(15), reinterpret_cast<uint8_t*>(psx_vram_page(15)));
        EXPECT_EQ(page15_drawn(), 0xFFFFFFFFu);
        // Loaded again, the page goes to the next slot in turn, with its pixels.
        psx_texture_cache_load(15);
        EXPECT_EQ(psx_texture_cache_find(15), cache);
        EXPECT_EQ(page15_drawn(), 0xFFFFFFFFu);

        // And the uploaded image draws its own.
        begin_target();
        draw_slot(slot);
        EXPECT_EQ(pixel(3, 3), as5551(kRed));
        EXPECT_EQ(pixel(12, 3), as5551(kBlue));
        tm.Release(slot);
        CSharedInstance<CTextureMng>::Release();
    });
}

}  // namespace
