// The module's ordering-table draw: what lands in the frame image for the
// textured and flat kinds, the page split of four-corner packets, the blend of
// flats under semi-transparency mode 2, a frame of more quads than one vertex
// batch holds, quads that take no slot, and walks over damaged chains.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include "console/graphics/gu.h"
#include "console/graphics/ge_testhooks.h"
#include "console/kernel/memory.h"
#include "games/mira2/platform/vram.h"
#include "games/mira2/tests/platform/test_display.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/draw/draw_layout.h"
#include "shell/platform/psx/ot.h"
#include "shell/platform/psx/prim.h"
#include "shell/platform/psx/vram.h"
#include "testing/harness/run_console.h"

namespace {

namespace gu = console::gu;

constexpr uint16_t kClut8 = 30720;   // psx_clut_id(0, 480): 1 red, 2 blue, 3 green
constexpr uint16_t kClut4 = 31360;   // psx_clut_id(0, 490): 1 white
constexpr uint16_t kPage0x8 = 0x80;  // page 0, 8-bit
constexpr uint16_t kPage2x4 = 0x02;  // page 2, 4-bit
constexpr uint32_t kRed = 0xFF0000FF, kGreen = 0xFF00FF00, kBlue = 0xFFFF0000, kWhite = 0xFFFFFFFF;

bool near(uint32_t a, uint32_t b, int tol = 10) {
    for (int s = 0; s < 24; s += 8)
        if (std::abs(int((a >> s) & 0xFF) - int((b >> s) & 0xFF)) > tol) return false;
    return true;
}
uint32_t frame_pixel(int x, int y) { return console::test::edram_pixel_rgba(kEdramFrameImage, x, y) | 0xFF000000u; }

// Page 0 (8-bit): rows 0-127 colour 1, rows 128-255 colour 2; page 1 (8-bit)
// colour 3; page 2 (4-bit) colour 1.
void upload_textures() {
    psx_vram_clear();
    std::vector<uint16_t> px(64 * 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 64; ++x) px[size_t(y * 64 + x)] = y < 128 ? 0x0101 : 0x0202;
    const PsxRect p0{0, 0, 64, 256};
    psx_vram_load_image(&p0, px.data());
    std::fill(px.begin(), px.end(), 0x0303);
    const PsxRect p1{64, 0, 64, 256};
    psx_vram_load_image(&p1, px.data());
    std::fill(px.begin(), px.end(), 0x1111);
    const PsxRect p2{128, 0, 64, 256};
    psx_vram_load_image(&p2, px.data());
    std::vector<uint16_t> c256(256, 0);
    c256[1] = 0x001F, c256[2] = 0x7C00, c256[3] = 0x03E0;
    EXPECT_EQ(psx_load_clut256(c256.data(), 0, 480), kClut8);
    const uint16_t c16[16] = {0, 0x7FFF};
    EXPECT_EQ(psx_load_clut16(c16, 0, 490), kClut4);
}

// A console run with a 320 x 240 display whose whole is the drawing area.
void with_display(const std::function<void()>& body) {
    const console::RunResult r = harness::run_console([&] {
        mira2::test::test_display_start();
        upload_textures();
        body();
        psx_vram_clear();
        mira2::test::test_display_end();
    });
    EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
}

// The game's records in its own static memory (console memory).
struct Frame {
    uint32_t ot[4];
    PsxTPagePrim page[2];
    PsxTile tiles[2];
    PsxPolyF4 flat;
    PsxPolyFT4 quad[2];
    PsxSprite sprites[1100];
    PsxPrim loop;
};
Frame g_frame;

void quad(PsxPolyFT4* q, uint16_t tpage, uint16_t clut, int16_t x0, int16_t y0, int16_t x1, int16_t y1, uint8_t u0,
          uint8_t v0, uint8_t u1, uint8_t v1) {
    psx_prim_init_poly_ft4(q);
    q->r = q->g = q->b = 128;
    q->tpage = tpage, q->clut = clut;
    q->x0 = q->x2 = x0, q->x1 = q->x3 = x1, q->y0 = q->y1 = y0, q->y2 = q->y3 = y1;
    q->u0 = q->u2 = u0, q->u1 = q->u3 = u1, q->v0 = q->v1 = v0, q->v2 = q->v3 = v1;
}
void sprite(PsxSprite* s, int16_t x, int16_t y, uint8_t u, int16_t size, uint16_t clut) {
    psx_prim_init_sprite(s);
    s->r = s->g = s->b = 128;
    s->x = x, s->y = y, s->u = u, s->v = 0, s->w = s->h = size, s->clut = clut;
}
void tile(PsxTile* t, int16_t x, int16_t y, int16_t w, int16_t h, uint8_t c) {
    psx_prim_init_tile(t);
    t->x = x, t->y = y, t->w = w, t->h = h, t->r = t->g = t->b = c;
}

// The vertex batch the next table draws into (its draw begins the other list).
uint32_t next_batch() { return psx_gpu_list_index() == 0 ? kEdramBatch1 : kEdramBatch0; }
const gu::VertexTexColor16* batch_at(uint32_t offset) {
    return reinterpret_cast<const gu::VertexTexColor16*>(console::edram() + offset);
}

TEST(Mira2OtDraw, AnEightBitQuadAcrossItsPageGoesOnInTheNextPage) {
    with_display([] {
        Frame& f = g_frame;
        psx_ot_clear(f.ot, 4);
        // u 0-255 over x 0-255: u 0-128 from page 0 (red), the rest from page 1 (green).
        quad(&f.quad[0], kPage0x8, kClut8, 0, 0, 255, 16, 0, 0, 255, 16);
        psx_ot_add_prim(&f.ot[1], &f.quad[0]);
        psx_ot_draw(f.ot);
        for (int x : {2, 64, 126}) EXPECT_TRUE(near(frame_pixel(x, 8), kRed)) << x;
        for (int x : {130, 200, 252}) EXPECT_TRUE(near(frame_pixel(x, 8), kGreen)) << x;
    });
}

TEST(Mira2OtDraw, ADirectColourQuadAcrossItsPageBecomesFourPiecesAndDrawsNothing) {
    with_display([] {
        Frame& f = g_frame;
        psx_ot_clear(f.ot, 4);
        quad(&f.quad[0], 0x100, kClut8, 0, 0, 255, 16, 0, 0, 255, 16);  // page 0, 15-bit direct
        psx_ot_add_prim(&f.ot[1], &f.quad[0]);
        const gu::VertexTexColor16* v = batch_at(next_batch());
        psx_ot_draw(f.ot);
        const int16_t left[4] = {0, 64, 128, 192}, right[4] = {64, 128, 192, 255};
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(v[k * 4 + 0].x, left[k]) << "piece " << k;
            EXPECT_EQ(v[k * 4 + 1].x, right[k]) << "piece " << k;
            EXPECT_EQ(v[k * 4 + 3].x, right[k]) << "piece " << k;
        }
        EXPECT_EQ(frame_pixel(100, 8), 0xFF000000u) << "direct-colour pages are not drawn";
    });
}

TEST(Mira2OtDraw, AFlatUnderBlendModeTwoDarkensByItsColour) {
    const struct {
        uint16_t tpage;
        uint32_t expect;
    } cases[] = {
        {0x40, 0xFF3F7FBF},  // white x (1 - (64, 128, 192) / 255) = (191, 127, 63)
        {0x00, 0xFFC08040},  // the flat's own colour
    };
    for (const auto& c : cases)
        with_display([&] {
            Frame& f = g_frame;
            psx_ot_clear(f.ot, 4);
            tile(&f.tiles[0], 0, 0, 64, 16, 128);  // white
            psx_ot_add_prim(&f.ot[0], &f.tiles[0]);
            psx_prim_init_tpage(&f.page[0], 0, 0, c.tpage);
            psx_ot_add_prim(&f.ot[1], &f.page[0]);
            psx_prim_init_poly_f4(&f.flat);
            f.flat.r = 64, f.flat.g = 128, f.flat.b = 192;
            f.flat.x0 = f.flat.x2 = 0, f.flat.x1 = f.flat.x3 = 32, f.flat.y0 = f.flat.y1 = 0, f.flat.y2 = f.flat.y3 = 16;
            psx_ot_add_prim(&f.ot[2], &f.flat);
            psx_ot_draw(f.ot);
            EXPECT_TRUE(near(frame_pixel(8, 8), c.expect)) << std::hex << c.tpage << " " << frame_pixel(8, 8);
            EXPECT_TRUE(near(frame_pixel(48, 8), kWhite)) << "beside the flat";
        });
}

TEST(Mira2OtDraw, AFrameOfMoreQuadsThanABatchHoldsIsDrawnWholeWithoutWritingPastIt) {
    with_display([] {
        Frame& f = g_frame;
        constexpr int kSprites = 1100;
        psx_ot_clear(f.ot, 4);
        psx_prim_init_tpage(&f.page[0], 0, 0, kPage2x4);
        psx_ot_add_prim(&f.ot[0], &f.page[0]);
        for (int k = 0; k < kSprites; ++k) {
            sprite(&f.sprites[k], static_cast<int16_t>(k % 100 * 3), static_cast<int16_t>(k / 100 * 3), 0, 2, kClut4);
            psx_ot_add_prim(&f.ot[1], &f.sprites[k]);
        }
        // The draw uses the batch after the current one; mark it and what follows it.
        const uint32_t next = next_batch();
        const uint32_t other = next == kEdramBatch0 ? kEdramBatch1 : kEdramBatch0;
        const uint32_t after = next + kEdramBatchSize;  // the other batch, or the bytes after the last
        std::memset(console::edram() + other, 0xAB, kEdramBatchSize);
        if (after != other) std::memset(console::edram() + after, 0xCD, 64 * (kSprites - 1024));
        psx_ot_draw(f.ot);
        int missing = 0;
        for (int k = 0; k < kSprites; ++k) missing += !near(frame_pixel(k % 100 * 3, k / 100 * 3), kWhite);
        EXPECT_EQ(missing, 0);
        EXPECT_FALSE(near(frame_pixel(2, 2), kWhite)) << "between the sprites";
        for (uint32_t i = 0; i < kEdramBatchSize; ++i) ASSERT_EQ(console::edram()[other + i], 0xAB) << i;
        if (after != other) {
            for (uint32_t i = 0; i < 64 * (kSprites - 1024); ++i) ASSERT_EQ(console::edram()[after + i], 0xCD) << i;
        }
    });
}

TEST(Mira2OtDraw, SpritePagesPalettesAndTheEightBitHeight) {
    with_display([] {
        Frame& f = g_frame;
        psx_ot_clear(f.ot, 4);
        psx_prim_init_tpage(&f.page[0], 0, 0, kPage0x8);
        psx_ot_add_prim(&f.ot[0], &f.page[0]);
        // u 200 in an 8-bit page lies in the next page (green, u 72).
        sprite(&f.sprites[1], 0, 0, 200, 16, kClut8);
        psx_ot_add_prim(&f.ot[1], &f.sprites[1]);
        // A palette id with bit 15 set is not drawn and takes no slot.
        sprite(&f.sprites[0], 40, 0, 0, 16, 0x8000 | kClut8);
        psx_ot_add_prim(&f.ot[1], &f.sprites[0]);
        // v 0-255 spans the page's 256 lines: line 200 shows the lower half (blue).
        quad(&f.quad[0], kPage0x8, kClut8, 100, 0, 120, 255, 0, 0, 16, 255);
        psx_ot_add_prim(&f.ot[2], &f.quad[0]);
        const gu::VertexTexColor16* v = batch_at(next_batch());
        psx_ot_draw(f.ot);
        EXPECT_TRUE(near(frame_pixel(8, 8), kGreen));
        EXPECT_EQ(frame_pixel(48, 8), 0xFF000000u);
        EXPECT_EQ(v[0].x, 0) << "the first slot holds the sprite that is drawn";
        EXPECT_TRUE(near(frame_pixel(110, 50), kRed));
        EXPECT_TRUE(near(frame_pixel(110, 200), kBlue));
    });
}

// A table's last entry is a bare entry whatever the word after the table
// holds: here words that would read as a red 16 x 16 sprite at (0, 0).
TEST(Mira2OtDraw, ATablesLastEntryIsNoPrimitiveWhateverFollowsIt) {
    with_display([] {
        static struct {
            uint32_t ot[2];
            uint32_t after[4];  // code 0x64, colour 128; (0, 0); u v 0 and the CLUT; 16 x 16
            PsxTPagePrim page;
        } f;
        f.after[0] = 0x64808080u, f.after[1] = 0, f.after[2] = uint32_t{kClut8} << 16, f.after[3] = 0x00100010u;
        psx_ot_clear(f.ot, 2);
        psx_prim_init_tpage(&f.page, 0, 0, kPage0x8);
        psx_ot_add_prim(&f.ot[0], &f.page);
        psx_ot_draw(f.ot);
        EXPECT_EQ(frame_pixel(8, 8), 0xFF000000u);
    });
}

TEST(Mira2OtDraw, AWalkEndsAtADamagedLinkAndAfterALoop) {
    with_display([] {
        Frame& f = g_frame;
        psx_ot_clear(f.ot, 4);
        tile(&f.tiles[0], 0, 0, 16, 16, 128);
        psx_ot_add_prim(&f.ot[0], &f.tiles[0]);
        f.tiles[0].link = 0x10;  // no console memory there
        tile(&f.tiles[1], 32, 0, 16, 16, 128);
        psx_ot_add_prim(&f.ot[1], &f.tiles[1]);
        psx_ot_draw(f.ot);
        EXPECT_TRUE(near(frame_pixel(8, 8), kWhite));
        EXPECT_EQ(frame_pixel(40, 8), 0xFF000000u) << "nothing after the damaged link";

        psx_ot_clear(f.ot, 4);
        f.loop = PsxPrim{psx_link_to(&f.loop), 0, 0, 0, 0x83};  // a packet that links to itself
        f.ot[0] = psx_link_to(&f.loop);
        psx_ot_draw(f.ot);  // returns
        EXPECT_EQ(frame_pixel(8, 8), 0xFF000000u) << "the next frame was drawn afresh";
    });
}

}  // namespace
