// The emulated video memory: identifiers, rectangle uploads cut at page edges
// (checked against a plain 1024 x 512 model of the earlier console's memory),
// the flipped upload, downloads, moves, the copy from the frame image, and
// the CLUT store.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "console/kernel/memory.h"
#include "shell/platform/psx/vram.h"
#include "shell/shell_reset.h"

namespace {

// The tests work on the store outside a console run: each starts with it clear,
// as a run does, whatever an earlier run of the process left in it.
class PsxVram : public ::testing::Test {
protected:
    void SetUp() override { psx_vram_reset(); }
    void TearDown() override { psx_vram_reset(); }
};

// What the earlier console's memory would hold after the same uploads, for
// the emulated part x 320-1023, y 0-511.
struct Model {
    std::vector<uint16_t> px = std::vector<uint16_t>(1024 * 512);
    void load(PsxRect r, const uint16_t* src) {
        for (int i = 0; i < r.h; ++i)
            for (int j = 0; j < r.w; ++j) put(r.x + j, r.y + i, src[i * r.w + j]);
    }
    void put(int x, int y, uint16_t v) {
        if (x >= 320 && x < 1024 && y >= 0 && y < 512) px[y * 1024 + x] = v;
    }
    uint16_t get(int x, int y) const { return x >= 320 && x < 1024 && y >= 0 && y < 512 ? px[y * 1024 + x] : 0; }
};

std::vector<uint16_t> pattern(int w, int h, uint16_t seed) {
    std::vector<uint16_t> p(static_cast<size_t>(w) * h);
    for (size_t i = 0; i < p.size(); ++i) p[i] = static_cast<uint16_t>(seed + i * 7 + 1);
    return p;
}

// The whole emulated area read back, against the model.
void expect_matches(const Model& m) {
    const PsxRect all{320, 0, 704, 512};
    std::vector<uint16_t> got(704 * 512);
    psx_vram_store_image(&all, got.data());
    int wrong = 0;
    for (int y = 0; y < 512; ++y)
        for (int x = 320; x < 1024; ++x)
            if (got[y * 704 + (x - 320)] != m.get(x, y) && ++wrong <= 5)
                ADD_FAILURE() << "pixel " << x << "," << y << ": " << got[y * 704 + (x - 320)] << " want "
                              << m.get(x, y);
    EXPECT_EQ(wrong, 0);
}

TEST_F(PsxVram, IdentifiersAsComputed) {
    const struct { int32_t mode, blend, x, y; uint16_t id; } pages[] = {
        {0, 0, 320, 0, 0}, {1, 0, 384, 256, 0x8C}, {0, 1, 960, 0, 0x2A}, {2, 3, 1023, 511, 0x100 | 0x60 | 21},
        {7, 7, 320, 0, 0x3E0},  // mode and blend shifted whole
    };
    for (const auto& c : pages) EXPECT_EQ(psx_tpage_id(c.mode, c.blend, c.x, c.y), c.id) << c.x << "," << c.y;
    const struct { int32_t x, y; uint16_t id; } cluts[] = {{16, 3, 13}, {0, 543, 2172}, {48, 543, 2175}, {0, 0, 0}};
    for (const auto& c : cluts) EXPECT_EQ(psx_clut_id(c.x, c.y), c.id) << c.x << "," << c.y;
}

TEST_F(PsxVram, RectanglesAreCutAtPageEdges) {
    // 100 x 300 at (350, 200): columns 350-383, 384-447 and 448-449 (a page is
    // 64 wide) times lines 200-255 and 256-299: pages 0-2 and 11-13.
    const auto src = pattern(100, 300, 1);
    const PsxRect r{350, 200, 100, 300};
    psx_vram_load_image(&r, src.data());
    const struct { int x, y, page, px, py; } probes[] = {
        {350, 200, 0, 30, 200}, {383, 255, 0, 63, 255}, {384, 200, 1, 0, 200},
        {350, 256, 11, 30, 0},  {447, 299, 12, 63, 43}, {448, 255, 2, 0, 255}, {449, 299, 13, 1, 43},
    };
    for (const auto& p : probes)
        EXPECT_EQ(psx_vram_page(p.page)[p.py * 64 + p.px], src[(p.y - 200) * 100 + (p.x - 350)]) << p.x << "," << p.y;
    Model m;
    m.load(r, src.data());
    expect_matches(m);
    std::vector<uint16_t> back(100 * 300);
    psx_vram_store_image(&r, back.data());
    EXPECT_EQ(back, src);
}

TEST_F(PsxVram, RectanglesOutsideTheImageAreClipped) {
    const PsxRect rects[] = {
        {300, 10, 40, 8},    // starts left of x 320
        {1000, 20, 50, 4},   // ends past x 1024
        {500, -6, 10, 12},   // starts above line 0
        {600, 505, 8, 20},   // ends below line 512
        {0, 0, 100, 100},    // wholly left
        {1024, 0, 10, 10},   // wholly right
        {-40, 500, 2000, 30},
        {400, 100, -5, 10},  // negative size
    };
    Model m;
    uint16_t seed = 100;
    for (const PsxRect& r : rects) {
        const auto src = pattern(r.w > 0 ? r.w : 0, r.h > 0 ? r.h : 0, seed += 1000);
        psx_vram_load_image(&r, src.data());
        if (r.w > 0 && r.h > 0) m.load(r, src.data());
    }
    expect_matches(m);
    // Reading a rectangle that leaves the image gives 0 there.
    const PsxRect edge{316, 10, 8, 1};
    uint16_t row[8];
    psx_vram_store_image(&edge, row);
    for (int j = 0; j < 8; ++j) EXPECT_EQ(row[j], m.get(316 + j, 10));
}

TEST_F(PsxVram, FlippedUploadReversesEachGroupOfSixteenLines) {
    // 20 lines from line 250: one whole group, reversed, across the band edge; 4 lines dropped.
    const PsxRect r{700, 250, 3, 20};
    const auto src = pattern(3, 20, 5);
    psx_vram_load_image_flip16(&r, src.data());
    Model m;
    for (int s = 0; s < 16; ++s)
        for (int j = 0; j < 3; ++j) m.put(700 + j, 250 + 15 - s, src[s * 3 + j]);
    expect_matches(m);
    psx_vram_load_image_alt(&r, src.data());
    m.load(r, src.data());
    expect_matches(m);
}

TEST_F(PsxVram, MoveCopiesIntoOneDestinationPage) {
    Model m;
    const PsxRect block{330, 10, 20, 6};
    const auto src = pattern(20, 6, 9);
    psx_vram_load_image(&block, src.data());
    m.load(block, src.data());
    const struct { PsxRect from; int x, y; } moves[] = {
        {{330, 10, 20, 6}, 500, 300},  // inside a page
        {{330, 10, 20, 6}, 440, 252},  // clipped at the page's right and bottom edges
        {{330, 10, 20, 6}, 335, 12},   // overlapping its own source
        {{330, 10, 20, 6}, 200, 0},    // destination outside the image: nothing
    };
    for (const auto& mv : moves) {
        psx_vram_move_image(&mv.from, mv.x, mv.y);
        Model before = m;
        const int x_room = 64 - mv.x % 64, y_room = 256 - mv.y % 256;
        for (int i = 0; i < mv.from.h && i < y_room; ++i)
            for (int j = 0; j < mv.from.w && j < x_room; ++j)
                if (mv.x >= 320) m.put(mv.x + j, mv.y + i, before.get(mv.from.x + j, mv.from.y + i));
    }
    expect_matches(m);
}

TEST_F(PsxVram, FrameImageAreaIsCopiedIntoThePages) {
    console::map_console_memory();
    auto* image = reinterpret_cast<uint16_t*>(console::edram() + kPsxFrameImageOffset);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 512; ++x) image[y * 512 + x] = static_cast<uint16_t>(y * 512 + x);
    Model m;
    // Across a page edge; and one whose source runs past the frame image's corner.
    const struct { PsxRect pos, rect; } copies[] = {{{4, 7, 0, 0}, {376, 30, 20, 3}}, {{508, 254, 0, 0}, {600, 0, 8, 4}}};
    for (const auto& c : copies) {
        psx_frame_image_to_vram(&c.pos, &c.rect);
        for (int i = 0; i < c.rect.h; ++i)
            for (int j = 0; j < c.rect.w; ++j)
                if (c.pos.x + j < 512 && c.pos.y + i < 256)
                    m.put(c.rect.x + j, c.rect.y + i, image[(c.pos.y + i) * 512 + c.pos.x + j]);
    }
    expect_matches(m);
}

TEST_F(PsxVram, ClutLoadsMarkColoursOpaqueAndStopAtTheStoreEnd) {
    uint16_t colours[256];
    for (int i = 0; i < 256; ++i) colours[i] = static_cast<uint16_t>(i == 0 ? 0 : i == 1 ? 0x7FFF : i - 1);
    EXPECT_EQ(psx_load_clut16(colours, 32, 5), 22);
    const uint16_t want16[4] = {0, 0xFFFF, 0x8001, 0x8002};
    EXPECT_EQ(std::memcmp(psx_clut_row(22), want16, sizeof want16), 0);
    EXPECT_EQ(psx_clut_row(23)[0], 0);  // one row only

    // 16 rows from id 2172 would pass the store's end: four are stored.
    EXPECT_EQ(psx_load_clut256(colours, 0, 543), 2172);
    EXPECT_EQ(psx_clut_row(2175)[15], 0x8000 | 62);
    EXPECT_EQ(psx_clut_row(2176), nullptr);
    // The rows past the store's end, which a 16-row read from id 2175 reaches, stay zero.
    for (int i = 16; i < 16 * 16; ++i) ASSERT_EQ(psx_clut_row(2175)[i], 0) << i;
    EXPECT_EQ(psx_load_clut256(colours, 0, 600), 2400);  // names no row: nothing stored

    // A move copies whole groups of 16: w 20 copies one row.
    const PsxRect from{32, 5, 20, 1};
    psx_clut_move(&from, 0, 100);
    EXPECT_EQ(std::memcmp(psx_clut_row(400), want16, sizeof want16), 0);
    EXPECT_EQ(psx_clut_row(401)[1], 0);
    const PsxRect tail{0, 543, 64, 1};  // four rows, moved to where only two fit
    psx_clut_move(&tail, 32, 543);
    EXPECT_EQ(psx_clut_row(2175)[0], psx_clut_row(2173)[0]);

    psx_vram_clear();
    EXPECT_EQ(psx_clut_row(22)[1], 0);
}

TEST_F(PsxVram, TexturePageUploadCountsFourBitTexels) {
    const auto src = pattern(64, 2, 3);
    EXPECT_EQ(psx_load_tpage(src.data(), 1, 2, 448, 256, 256, 2), 0x80 | 0x40 | 13);
    Model m;
    m.load({448, 256, 64, 2}, src.data());
    expect_matches(m);
}

}  // namespace
