// The module's video memory: page split and clipping of uploads, reads,
// moves and the band-reversed upload, the identifiers of the 32-page store,
// the palette store's opaque bit and its end, and the page cache.
#include <gtest/gtest.h>

#include <vector>

#include "console/kernel/memory.h"
#include "games/mira2/platform/texture_cache.h"
#include "games/mira2/platform/vram.h"
#include "shell/platform/psx/texture_cache.h"
#include "shell/platform/psx/vram.h"
#include "testing/harness/run_console.h"

namespace {

using mira2::clut_row;
using mira2::vram_page;

uint16_t at(int32_t page, int32_t x, int32_t y) { return vram_page(page)[y * 64 + x]; }

// Non-zero pixels of a page.
int32_t written(int32_t page) {
    int32_t n = 0;
    for (int32_t i = 0; i < 64 * 256; ++i) n += vram_page(page)[i] != 0;
    return n;
}

// A source image whose every pixel differs from 0 and tells where it came from.
std::vector<uint16_t> image(int32_t w, int32_t h) {
    std::vector<uint16_t> p(size_t(w) * h);
    for (int32_t i = 0; i < w * h; ++i) p[size_t(i)] = static_cast<uint16_t>(1 + i % 60000);
    return p;
}
uint16_t source(int32_t w, int32_t x, int32_t y) { return static_cast<uint16_t>(1 + (y * w + x) % 60000); }

class Mira2Vram : public ::testing::Test {
protected:
    void SetUp() override { psx_vram_clear(); }
    void TearDown() override { psx_vram_clear(); }
};

TEST_F(Mira2Vram, AnUploadIsCutAtPageEdgesIntoSixPages) {
    // 100 x 300 at (30, 200): columns 34, 64, 2 by rows 56, 244.
    const std::vector<uint16_t> px = image(100, 300);
    const PsxRect r{30, 200, 100, 300};
    psx_vram_load_image(&r, px.data());
    const struct {
        int32_t page, pixels;
    } pages[] = {{0, 34 * 56}, {1, 64 * 56}, {2, 2 * 56}, {16, 34 * 244}, {17, 64 * 244}, {18, 2 * 244}};
    int32_t total = 0;
    for (const auto& p : pages) {
        EXPECT_EQ(written(p.page), p.pixels) << "page " << p.page;
        total += p.pixels;
    }
    for (int32_t page = 0; page < 32; ++page) total -= written(page);
    EXPECT_EQ(total, 0) << "pixels outside the six pages";
    const struct {
        int32_t sx, sy, page, x, y;
    } corners[] = {{0, 0, 0, 30, 200},   {33, 0, 0, 63, 200},   {34, 0, 1, 0, 200},    {97, 55, 1, 63, 255},
                   {98, 0, 2, 0, 200},   {99, 55, 2, 1, 255},   {0, 56, 16, 30, 0},    {34, 56, 17, 0, 0},
                   {99, 299, 18, 1, 243}, {0, 299, 16, 30, 243}};
    for (const auto& c : corners)
        EXPECT_EQ(at(c.page, c.x, c.y), source(100, c.sx, c.sy)) << "source " << c.sx << ", " << c.sy;
}

TEST_F(Mira2Vram, AnUploadPastTheAreaIsClippedAtItsEdges) {
    const struct {
        PsxRect rect;
        int32_t page, x, y, w, h, sx, sy;  // where the part that stays lands and where it comes from
    } cases[] = {
        {{1000, 500, 70, 10}, 31, 40, 244, 24, 10, 0, 0},  // past x 1024 and y 512 would be page 32 on
        {{1020, 508, 10, 10}, 31, 60, 252, 4, 4, 0, 0},
        {{-10, -5, 20, 10}, 0, 0, 0, 10, 5, 10, 5},
    };
    for (const auto& c : cases) {
        psx_vram_clear();
        const std::vector<uint16_t> px = image(c.rect.w, c.rect.h);
        psx_vram_load_image(&c.rect, px.data());
        int32_t total = 0;
        for (int32_t page = 0; page < 32; ++page) total += written(page);
        EXPECT_EQ(total, c.w * c.h) << c.rect.x << ", " << c.rect.y;
        EXPECT_EQ(at(c.page, c.x, c.y), source(c.rect.w, c.sx, c.sy));
        EXPECT_EQ(at(c.page, c.x + c.w - 1, c.y + c.h - 1), source(c.rect.w, c.sx + c.w - 1, c.sy + c.h - 1));
    }
}

TEST_F(Mira2Vram, AReadGivesWhatWasStoredAndZeroOutsideTheArea) {
    const std::vector<uint16_t> px = image(8, 4);
    const PsxRect r{1020, 100, 8, 4};
    psx_vram_load_image(&r, px.data());
    std::vector<uint16_t> back(32, 0xFFFF);
    psx_vram_store_image(&r, back.data());
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 8; ++x) EXPECT_EQ(back[size_t(y * 8 + x)], x < 4 ? source(8, x, y) : 0) << x << ", " << y;
}

TEST_F(Mira2Vram, TheBandReversedUploadWritesEachBandOfSixteenRowsBottomUp) {
    const std::vector<uint16_t> px = image(2, 40);  // two whole bands; the last 8 rows are no band
    const PsxRect r{64, 250, 2, 40};
    psx_vram_load_image_flip16(&r, px.data());
    for (int32_t j = 0; j < 16; ++j) {
        const int32_t y0 = 250 + 15 - j, y1 = 266 + 15 - j;  // rows of band 0 and band 1
        EXPECT_EQ(vram_page(mira2::page_of(64, y0))[(y0 % 256) * 64], source(2, 0, j));
        EXPECT_EQ(vram_page(mira2::page_of(65, y1))[(y1 % 256) * 64 + 1], source(2, 1, 16 + j));
    }
    EXPECT_EQ(written(1) + written(17), 2 * 32);
}

TEST_F(Mira2Vram, AMoveStaysInsideOnePageAtEachEnd) {
    const std::vector<uint16_t> px = image(64, 256);
    const PsxRect whole{0, 0, 64, 256};
    psx_vram_load_image(&whole, px.data());
    // 40 x 20 from (10, 5) of page 0 to (1000, 250): page 15 has 24 columns and 6 rows left.
    const PsxRect from{10, 5, 40, 20};
    psx_vram_move_image(&from, 1000, 250);
    EXPECT_EQ(written(15), 24 * 6);
    EXPECT_EQ(at(15, 40, 250), source(64, 10, 5));
    EXPECT_EQ(at(15, 63, 255), source(64, 33, 10));
    EXPECT_EQ(written(31) + written(14), 0);
}

TEST_F(Mira2Vram, IdentifiersAreThoseOfTheThirtyTwoPageStore) {
    EXPECT_EQ(psx_clut_id(0, 480), 30720);
    EXPECT_EQ(psx_clut_id(1008, 511), 32767);
    EXPECT_EQ(psx_tpage_id(1, 2, 320, 256), 0xD5);
    EXPECT_EQ(psx_tpage_id(0, 0, 960, 0), 15);
    EXPECT_EQ(psx_tpage_id(0, 0, 960, 256) & 0x1F, 31);
    // The texture-page upload takes w / 4 units of 4-bit pixels.
    const std::vector<uint16_t> px = image(4, 16);
    EXPECT_EQ(psx_load_tpage(px.data(), 0, 1, 448, 256, 16, 16), 0x37);
    EXPECT_EQ(written(23), 4 * 16);
}

TEST_F(Mira2Vram, PaletteColoursGetTheOpaqueBitAndLoadsStopAtTheStoreEnd) {
    uint16_t c16[16] = {0, 0x0001, 0x7FFF, 0x8000};
    EXPECT_EQ(psx_load_clut16(c16, 16, 480), 30721);
    const uint16_t expect[4] = {0, 0x8001, 0xFFFF, 0x8000};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(clut_row(30721)[i], expect[i]);
    // A 256-colour palette at the last row keeps its first row; the rest would
    // lie past the store. A position below line 511 names no row at all.
    std::vector<uint16_t> c256(256, 0x0421);
    EXPECT_EQ(psx_load_clut256(c256.data(), 1008, 511), 32767);
    EXPECT_EQ(clut_row(32767)[15], 0x8421);
    EXPECT_EQ(clut_row(32767)[16], 0) << "the zero tail after the last row";
    EXPECT_EQ(psx_load_clut16(c16, 0, 512), 32768);
    EXPECT_EQ(clut_row(32768), nullptr);
    // A move copies whole rows of 16 through the same opaque copy.
    const PsxRect from{16, 480, 32, 1};
    psx_clut_move(&from, 0, 100);
    EXPECT_EQ(clut_row(6400)[1], 0x8001);
    EXPECT_EQ(clut_row(6401)[0], 0);
}

TEST(Mira2TextureCache, SixteenSlotsHoldPagesInTurnAndTheRestDrawFromVideoMemory) {
    const console::RunResult r = harness::run_console([] {
        psx_vram_clear();
        psx_texture_cache_init();
        const std::vector<uint16_t> px = image(64, 256);
        const PsxRect page5{320, 0, 64, 256};
        psx_vram_load_image(&page5, px.data());
        EXPECT_EQ(psx_texture_page_address(5), reinterpret_cast<uint8_t*>(vram_page(5)));
        psx_texture_cache_load(5);
        uint8_t* slot0 = console::edram() + 0x17C000;
        EXPECT_EQ(psx_texture_page_address(5), slot0);
        EXPECT_EQ(reinterpret_cast<uint16_t*>(slot0)[65], source(64, 1, 1));
        for (int32_t p = 10; p < 25; ++p) psx_texture_cache_load(p);  // slots 1-15
        EXPECT_EQ(psx_texture_page_address(24), console::edram() + 0x17C000 + 15 * 0x8000);
        psx_texture_cache_load(26);  // the round comes back to slot 0
        EXPECT_EQ(psx_texture_page_address(26), slot0);
        EXPECT_EQ(psx_texture_page_address(5), reinterpret_cast<uint8_t*>(vram_page(5)));
        EXPECT_EQ(psx_texture_page_address(32), nullptr);
        psx_texture_cache_init();
        psx_vram_clear();
    });
    EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
}

}  // namespace
