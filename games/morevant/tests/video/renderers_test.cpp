// The layer and sprite renderers as the primitives they link: which cells
// are skipped, where runs of cells stop, the textures of mirrored cells, the
// entries by priority, the sprites' positions, sizes and pages.
#include <gtest/gtest.h>

#include <vector>

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/video/frame/scene_setup.h"
#include "games/morevant/port/video/render/bg_layers.h"
#include "games/morevant/port/video/render/prim_pools.h"
#include "games/morevant/port/video/render/sprites.h"
#include "games/morevant/port/video/video_state.h"
#include "games/morevant/port/video/vram/data_port.h"
#include "shell/platform/psx/ot.h"

namespace {

using namespace morevant;

// The sprite primitives linked into entry `e`, in drawing order (texture-page
// primitives left out).
std::vector<const PsxSprite*> sprites_in(const FrameBuffer& b, int e) {
    std::vector<const PsxSprite*> out;
    const uint32_t* end = e + 1 < kOtEntries ? &b.ot[e + 1] : nullptr;
    for (uint32_t link = b.ot[e]; link != 0;) {
        const auto* p = static_cast<const PsxPrim*>(psx_link_target(link));
        if (reinterpret_cast<const uint32_t*>(p) == end) break;
        if ((p->code & ~3) == kPsxCodeSprite) out.push_back(reinterpret_cast<const PsxSprite*>(p));
        link = p->link;
    }
    return out;
}

class RenderersTest : public ::testing::Test {
protected:
    void SetUp() override {
        clear();
        video_pools_init();
        reset_tile_prims();
        psx_ot_clear(buffer().ot, kOtEntries);
    }
    void TearDown() override { clear(); }
    static void clear() {
        machine_state_attach(true);
        emu_memory_clear();
        video_state_reset();
    }
    static FrameBuffer& buffer() { return video.buffers[0]; }
    // BG1's map at word 0 (32 x 32), characters at $2000.
    static void map(int column, int row, uint16_t word) { vram_put_word(static_cast<uint32_t>(row * 32 + column), word); }
    static void sprite(int i, uint8_t x, uint8_t y, uint8_t tile, uint8_t attributes, uint32_t high_bits) {
        uint8_t* e = wram7e(kSpriteTable + 4u * i);
        e[0] = x, e[1] = y, e[2] = tile, e[3] = attributes;
        uint8_t* h = wram7e(kSpriteHighTable + 2u * (i / 8));
        wr16(h, rd16(h) | high_bits << (2 * (i % 8)));
    }
};

TEST_F(RenderersTest, CellsOfTile0AreSkippedWhateverTheirAttributes) {
    map(0, 0, 0xFC00);
    map(1, 0, 0x0005);
    draw_bg1(buffer(), 0, 0);
    EXPECT_TRUE(sprites_in(buffer(), 9).empty());
    const auto low = sprites_in(buffer(), 6);
    ASSERT_EQ(low.size(), 1u);
    EXPECT_EQ(low[0]->x, 8);
    EXPECT_EQ(low[0]->y, 8);
    EXPECT_EQ(low[0]->u, 5 * 8);
}

TEST_F(RenderersTest, RunsStopAtATileEndingIn15AndAtScreenColumn31) {
    // Tiles 13, 14, 15, 16, 17 in columns 1-5: one run of three, one of two.
    for (int c = 0; c < 5; ++c) map(c + 1, 0, static_cast<uint16_t>(13 + c));
    // Columns 29-31 ascending and the next screen's first cell after them.
    for (int c = 29; c < 32; ++c) map(c, 1, static_cast<uint16_t>(0x2000 | (c - 28)));
    map(0, 1, 0x2004);
    draw_bg1(buffer(), 0, 0);
    auto low = sprites_in(buffer(), 6);
    ASSERT_EQ(low.size(), 2u);
    // The later run is linked last, so it is drawn first.
    EXPECT_EQ(low[0]->x, 32);
    EXPECT_EQ(low[0]->w, 16);
    EXPECT_EQ(low[1]->x, 8);
    EXPECT_EQ(low[1]->w, 24);
    auto high = sprites_in(buffer(), 9);
    // Row 1: column 0 alone (tile 4), columns 29-31 as one run; column 32 wraps
    // to column 0 of the same screen (tile 4 again), which no run reaches.
    std::vector<int> widths;
    for (const PsxSprite* s : high) widths.push_back(s->w);
    EXPECT_EQ(widths, (std::vector<int>{8, 24, 8}));
}

TEST_F(RenderersTest, MirroredCellsReadTheOtherHalvesAndMirroredRunsGoDown) {
    map(1, 0, 0x4000 | 0x21);           // left-right: u = 248 - 8
    map(2, 0, 0x8000 | 0x21);           // top-bottom: v = 248 - 16
    map(4, 0, 0x4000 | 0x12);           // a descending mirrored run: 0x12, 0x11, 0x10, then 0x0F
    map(5, 0, 0x4000 | 0x11);
    map(6, 0, 0x4000 | 0x10);
    map(7, 0, 0x4000 | 0x0F);
    draw_bg1(buffer(), 0, 0);
    const auto low = sprites_in(buffer(), 6);
    ASSERT_EQ(low.size(), 4u);
    EXPECT_EQ(low[3]->u, 240);
    EXPECT_EQ(low[3]->v, 16);
    EXPECT_EQ(low[2]->u, 8);
    EXPECT_EQ(low[2]->v, 232);
    EXPECT_EQ(low[1]->x, 32);
    EXPECT_EQ(low[1]->w, 24) << "0x12, 0x11, 0x10: the run stops at the tile ending in 0";
    EXPECT_EQ(low[1]->u, 248 - 16);
    EXPECT_EQ(low[0]->x, 56);
}

// 16 x 16 cells of BG2 make one primitive each: a run would widen a 16-pixel
// cell by 8 and show half of the next cell's texels.
TEST_F(RenderersTest, SixteenBySixteenCellsAreNotJoinedIntoRuns) {
    *ppu_reg(0x2105) = 0x20;
    *ppu_reg(0x2108) = 0x04;  // BG2's map at word $400
    for (int c = 1; c < 4; ++c) vram_put_word(0x400 + static_cast<uint32_t>(c), static_cast<uint16_t>(1 + c));
    draw_bg2(buffer(), 0, 0);
    const auto cells = sprites_in(buffer(), 5);
    ASSERT_EQ(cells.size(), 3u);
    for (const PsxSprite* s : cells) {
        EXPECT_EQ(s->w, 16);
        EXPECT_EQ(s->h, 16);
    }
    EXPECT_EQ(cells[0]->x, 48);
    EXPECT_EQ(cells[0]->y, 8);
}

TEST_F(RenderersTest, BG3HidesItsStatusRowsDuringAStageAndSkipsItsBlankTiles) {
    *ppu_reg(0x2109) = 0x08;  // maps at words $800 and $C00, blank (tile 69) but column 0
    for (uint32_t w = 0x800; w < 0x1000; ++w) vram_put_word(w, 69);
    for (int r = 0; r < 8; ++r) vram_put_word(0x800 + static_cast<uint32_t>(r * 32), static_cast<uint16_t>(r == 6 ? 69 : 1));
    draw_bg3(buffer(), 0, 0);
    EXPECT_EQ(sprites_in(buffer(), 0).size(), 7u) << "tile 69 is blank";
    psx_ot_clear(buffer().ot, kOtEntries);
    *wram7e(kInStageFlag) = 1;
    draw_bg3(buffer(), 0, 0);
    const auto cells = sprites_in(buffer(), 0);
    ASSERT_EQ(cells.size(), 2u) << "map rows 5 and 7 only";
    EXPECT_EQ(cells[1]->y, 5 * 8 + 8);
}

TEST_F(RenderersTest, SpritesByPositionSizePageAndPriority) {
    *ppu_reg(0x2101) = 0x01;  // characters from page 6
    *wram7e(kSpritesNotDrawn) = 128 - 5;
    sprite(0, 0xF1, 10, 0x05, 0x30, 1);       // x -15, priority 3
    sprite(1, 0xEF, 10, 0x05, 0x00, 1);       // x -17: not drawn
    sprite(2, 100, 230, 0x12, 0x41 | 0x0E, 2);  // tile 0x112, large, mirrored, palette 7, y -26 + 9
    sprite(3, 50, 50, 147, 0x00, 0);          // tile 147: always in front
    sprite(4, 60, 60, 0x01, 0x20, 0);
    draw_sprites(buffer(), 0);
    const auto front = sprites_in(buffer(), 10);
    ASSERT_EQ(front.size(), 2u);
    EXPECT_EQ(front[0]->x, 50) << "sprite 3, linked after sprite 0";
    EXPECT_EQ(front[1]->x, -15);
    EXPECT_EQ(front[1]->w, 8);
    const auto back = sprites_in(buffer(), 1);
    ASSERT_EQ(back.size(), 1u);
    const PsxSprite& large = *back[0];
    EXPECT_EQ(large.y, 230 - 256 + 9);
    EXPECT_EQ(large.w, 16);
    EXPECT_EQ(large.u, 240 - 2 * 8);
    EXPECT_EQ(large.v, 17 * 8 - 128) << "a tile row past 15 is on the next page";
    EXPECT_EQ(pools.sprite_pages[0][2].tpage, 1 * 2 + 4 + 1);
    EXPECT_EQ(large.clut, clut_of(768, 488 + 7));
    EXPECT_EQ(sprites_in(buffer(), 7).size(), 1u);

    psx_ot_clear(buffer().ot, kOtEntries);
    *wram7e(kSpritesNotDrawn) = 128;
    draw_sprites(buffer(), 0);
    for (int e = 0; e < kOtEntries; ++e) EXPECT_TRUE(sprites_in(buffer(), e).empty()) << e;
}

TEST_F(RenderersTest, ACountOfEntriesNotDrawnFallenBelowZeroDrawsTheWholeTable) {
    // The chain shot lowers the count by each sprite it writes, past 0 when
    // the table was full already (0xFE: two too many).
    for (int i = 0; i < 128; ++i) sprite(i, static_cast<uint8_t>(i), 10, 0x05, 0x00, 0);
    int drawn[2] = {};
    const uint8_t counts[2] = {0x00, 0xFE};
    for (int k = 0; k < 2; ++k) {
        psx_ot_clear(buffer().ot, kOtEntries);
        *wram7e(kSpritesNotDrawn) = counts[k];
        draw_sprites(buffer(), 0);
        for (int e = 0; e < kOtEntries; ++e) drawn[k] += static_cast<int>(sprites_in(buffer(), e).size());
    }
    EXPECT_EQ(drawn[0], 128);
    EXPECT_EQ(drawn[1], drawn[0]) << "the whole table, not none";
}

TEST_F(RenderersTest, TheStatusStripSkipsItsBlankTileAndAddsItsPageAndTheBar) {
    for (int n = 0; n < kStripCells; ++n) vram_put_word(0x5F00 + static_cast<uint32_t>(n), n == 7 ? 453 : 0x4C00 | 0x23);
    *direct_cell(0x50) = 0x04;
    *wram7e(kInStageFlag) = 1;
    draw_status_tiles(buffer(), 1);
    int strip = 0;
    for (uint32_t link = buffer().ot[11]; link != 0;) {
        const auto* p = static_cast<const PsxPrim*>(psx_link_target(link));
        strip += p->code == kPsxCodeSprite8;
        link = p->link;
    }
    EXPECT_EQ(strip, kStripCells - 1);
    EXPECT_EQ(pools.strip[1][0].u, 248 - 3 * 8);
    EXPECT_EQ(pools.strip[1][0].v, 16);
    EXPECT_EQ(pools.strip[1][0].clut, clut_of(784, 480 + 3));
    EXPECT_EQ(psx_link_target(buffer().ot[11]), &pools.strip_page) << "the page is drawn before the strip";
    EXPECT_EQ(psx_link_target(buffer().ot[1]), &pools.bars[1]);
}

}  // namespace
