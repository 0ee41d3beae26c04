// The background planes: a block of our own with flipped tiles, a ground
// group and cell runs, converted and built, gives exactly the expected
// chains in the frame's slots 0, 3, 6 and 9; an empty map only the page
// switches; placement with and without the line scroll and the tall layout;
// layer 2's wrapped, fixed and repeating placements; the plane order's
// links; the line-scroll profiles.
#include "games/galvo/engine/battle/planes/bg_planes.h"

#include "games/galvo/engine/battle/planes/cell_plane.h"
#include "games/galvo/engine/battle/planes/line_scroll.h"
#include "games/galvo/engine/core/cell_layers.h"
#include "games/galvo/engine/scripts/stage_overlays.h"
#include "games/galvo/engine/video/vram.h"
#include "games/galvo/tests/battle/planes_fixture.h"

namespace galvo_test {
namespace {

using namespace galvo;
using galvo::writer::MapCell;
using galvo::writer::StageBlockWriter;
using galvo::writer::Tile16;
using galvo::writer::Tile32;
using galvo::writer::Tile8;

// Tiles whose pixels differ from their mirrors both ways.
template <class Tile, int N>
Tile pattern(int seed) {
    Tile t{};
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) t[size_t(y * N + x)] = uint8_t(1 + (x + 2 * y + seed) % 15);
    return t;
}

// Our block: layer 1 with one tile plain, mirrored twice the same way (one
// shared tile), flipped the other way and mirrored in another palette; layer
// 2 with one tile plain and mirrored; cells in three runs of one row (the
// middle one a palette of its own) and a row of 32 whose runs stop at the
// texture row's end; ground group 0 of three rows and one quad.
struct OurBlock {
    std::vector<uint8_t> bytes;
    uint16_t t1 = 0, t2 = 0, u1 = 0;
    OurBlock() {
        StageBlockWriter w;
        w.pages = galvo::writer::BlockPages{10, 6, 8};
        t1 = w.layer1_tile(pattern<Tile16, 16>(0));
        t2 = w.layer1_tile(pattern<Tile16, 16>(5));
        w.layer1[0] = MapCell{t1, 2};
        w.layer1[1] = MapCell{t1, 0x20 | 2};
        w.layer1[2] = MapCell{t1, 0x20 | 2};
        w.layer1[3] = MapCell{t1, 0x40 | 2};
        w.layer1[4] = MapCell{t1, 0x20 | 3};
        w.layer1[16] = MapCell{t2, 5};
        w.layer1[18] = MapCell{0, 9};  // empty, whatever its palette
        u1 = w.layer2_tile(pattern<Tile32, 32>(3));
        w.layer2[0] = MapCell{u1, 4};
        w.layer2[9] = MapCell{u1, 0x20 | 4};
        const uint16_t c1 = w.cell_tile(pattern<Tile8, 8>(7));
        w.cells_size(0, 1);
        for (int col : {0, 1, 2, 5}) w.cell_at(col, 2) = MapCell{c1, 1};
        w.cell_at(3, 2) = MapCell{c1, 2};
        for (int col = 0; col < 32; ++col) w.cell_at(col, 5) = MapCell{c1, uint8_t(col % 2 ? 0x20 | 1 : 1)};
        w.groups[0] = galvo::writer::GroundGroup{0xD8, 40, 14};
        for (int col = 0; col < 64; ++col)
            for (int row = 13; row < 16; ++row) w.ground[col * 16 + row] = MapCell{t2, uint8_t(col % 2 ? 0x20 | 1 : 1)};
        const int16_t x = -320;
        const uint8_t quad[8] = {uint8_t(x), uint8_t(uint16_t(x) >> 8), 8, 1, 248, 16, 0, 0};
        std::copy(quad, quad + 8, w.quads.begin());
        w.quads[8] = 0, w.quads[9] = 0x80;
        w.quads[128] = 0, w.quads[129] = 0x80;
        w.quads[256] = 0, w.quads[257] = 0x80;
        bytes = w.build();
    }
};

uint16_t code_at(const StageBlock& b, int map_at, int n) {
    const uint8_t* m = b.data(b.s32(map_at), 4 * (n + 1));
    return uint16_t(m[4 * n] | m[4 * n + 1] << 8);
}
uint8_t attr_at(const StageBlock& b, int map_at, int n) { return b.data(b.s32(map_at), 4 * (n + 1))[4 * n + 2]; }

using LineScrollTest = PlanesTest;

class PlanesChainTest : public PlanesTest {
protected:
    // The planes of the current block built as the battle set-up builds
    // them, and linked into the frame by plane order 0x3210.
    void build_and_link() {
        bg_lists_clear();  // as a screen's start does
        bg_layer_init(kCellPlane);
        bg_layer_init(kLayer1);
        bg_layer_init(kLayer2);
        floor_plane_init();
        extra_sprite_lists_clear();
        cell_plane_build();
        const StageBlock& b = current_stage_block;
        bg1_build(b.data(b.s32(kHdrLayer1Map), 768 * 4), kLayer1Cells);
        bg2_build(b.data(b.s32(kHdrLayer2Map), 192 * 4), kLayer2Cells);
        std::memcpy(stage_data_block, b.base, sizeof stage_data_block);
        stage_overlays_build();
        plane_order = 0x3210;
        plane_enable_mask = 15;
        plane_order_link();
    }
};

TEST_F(PlanesChainTest, OurBlockGivesTheExpectedChainsInSlotsZeroThreeSixAndNine) {
    const OurBlock ours;
    block_put(ours.bytes);
    ASSERT_TRUE(stage_block_convert(buffer()));
    const StageBlock& b = current_stage_block;
    // Layer 1: three sheet tiles (the blank one, t1, t2); the mirrored t1 of
    // cells 1 and 2 shares tile 3, the flipped one is 4, the one mirrored in
    // palette 3 is 5; the converted cells keep their palettes.
    const uint16_t codes1[] = {ours.t1, 3, 3, 4, 5};
    const uint8_t attrs1[] = {2, 2, 2, 2, 3};
    for (int n = 0; n < 5; ++n) {
        EXPECT_EQ(code_at(b, kHdrLayer1Map, n), codes1[n]) << "cell " << n;
        EXPECT_EQ(attr_at(b, kHdrLayer1Map, n), attrs1[n]) << "cell " << n;
    }
    EXPECT_EQ(code_at(b, kHdrLayer2Map, 9), 2) << "layer 2's mirrored tile after its two";
    ASSERT_EQ(cell_lists.run_count, 5) << "row 2: 3 cells, 1 of its own palette, 1; row 5: 27 and 5";
    const int widths[5] = {24, 8, 8, 27 * 8, 5 * 8};
    for (int r = 0; r < 5; ++r) EXPECT_EQ(cell_lists.runs[r].width, widths[r]) << "run " << r;
    EXPECT_EQ(cell_lists.runs[4].u, 0) << "a run starts the next texture row";
    EXPECT_EQ(cell_lists.runs[4].v, 8);

    build_and_link();
    const int buf = 0;
    // Slot 0, the cell plane: the extra-sprite list's four tiles, then table
    // A with page 10's entry holding its switch and the five runs.
    Chain cells = {&cell_lists.extra_list[buf][0]};
    for (int i = 3; i >= 0; --i) cells.push_back(&cell_lists.extra_tiles[buf][i]);
    cells.push_back(&cell_lists.extra_list[buf][1]);
    const Chain cells_a = table_chain(cell_lists.a.ot[buf], [&](int k) {
        if (k >= kPlanePages) return Chain{};
        Chain c = {&cell_lists.a.pages[buf][k]};
        if (k == 10 - kPlaneFirstPage)
            for (int r = 4; r >= 0; --r) c.push_back(&cell_lists.sprites[buf][r]);
        return c;
    });
    cells.insert(cells.end(), cells_a.begin(), cells_a.end());
    EXPECT_EQ(slot_chain(0), cells);

    // Slot 3, layer 1: table B, table A (page 6 the six cells with codes,
    // the last linked first; the empty cells nowhere), ground groups 2, 1
    // and 0 (its one quad).
    Chain layer1 = bare(cell_layer_a.ot[buf]);
    const Chain a1 = table_chain(bg1_lists.a.ot[buf], [&](int k) {
        if (k >= kPlanePages) return Chain{};
        Chain c = {&bg1_lists.a.pages[buf][k]};
        if (k == 0)
            for (int n : {16, 4, 3, 2, 1, 0}) c.push_back(&bg1_lists.sprites[buf][n]);
        return c;
    });
    layer1.insert(layer1.end(), a1.begin(), a1.end());
    for (int g : {2, 1}) {
        const Chain c = bare(stage_overlays[g].ot[buf]);
        layer1.insert(layer1.end(), c.begin(), c.end());
    }
    const Chain g0 = {&stage_overlays[0].ot[buf][0], &stage_overlays[0].quads[buf][0], &stage_overlays[0].ot[buf][1]};
    layer1.insert(layer1.end(), g0.begin(), g0.end());
    EXPECT_EQ(slot_chain(3), layer1);

    // Slot 6, layer 2: table B, then table A with page 8's two cells.
    Chain layer2 = bare(cell_layer_b.ot[buf]);
    const Chain a2 = table_chain(bg2_lists.a.ot[buf], [&](int k) {
        if (k >= kPlanePages) return Chain{};
        Chain c = {&bg2_lists.a.pages[buf][k]};
        if (k == 8 - kPlaneFirstPage)
            for (int n : {9, 0}) c.push_back(&bg2_lists.sprites[buf][n]);
        return c;
    });
    layer2.insert(layer2.end(), a2.begin(), a2.end());
    EXPECT_EQ(slot_chain(6), layer2);

    // Slot 9, the extra plane: its 13 entries.
    EXPECT_EQ(slot_chain(9), bare(extra_plane.ot[buf]));
    for (int slot : {1, 2, 4, 5, 7, 8}) EXPECT_TRUE(slot_chain(slot).empty()) << "slot " << slot;
}

TEST_F(PlanesChainTest, AnAllZeroMapGivesOnlyThe26PageSwitches) {
    static const uint8_t zero[768 * 4] = {};
    bg_layer_init(kLayer1);
    bg1_build(zero, kLayer1Cells);
    for (int buf = 0; buf < 2; ++buf) {
        const Chain expected = table_chain(bg1_lists.a.ot[buf], [&](int k) {
            return k < kPlanePages ? Chain{&bg1_lists.a.pages[buf][k]} : Chain{};
        });
        EXPECT_EQ(walk(&bg1_lists.a.ot[buf][0], nullptr).size() + 1, expected.size());
        Chain got = {&bg1_lists.a.ot[buf][0]};
        const Chain rest = walk(&bg1_lists.a.ot[buf][0], nullptr);
        got.insert(got.end(), rest.begin(), rest.end());
        EXPECT_EQ(got, expected) << "buffer " << buf;
    }
    // Each page switch selects page k + 6: x (p mod 16) x 64, y 256 (p / 16).
    EXPECT_EQ(bg1_lists.a.pages[0][0].tpage, tpage_id(0, 0, 6 * 64, 0));
    EXPECT_EQ(bg1_lists.a.pages[1][25].tpage, tpage_id(0, 0, 15 * 64, 256));
}

TEST_F(PlanesChainTest, ADisabledPlaneLeavesItsSlotAndAPlaneNamedTwiceIsLinkedOnce) {
    static const uint8_t zero[768 * 4] = {};
    bg_layer_init(kCellPlane);
    bg_layer_init(kLayer1);
    bg_layer_init(kLayer2);
    bg1_build(zero, kLayer1Cells);
    plane_order = 0x1120;  // cells, layer 2, layer 1 named twice
    plane_enable_mask = 15 & ~(1 << kLayer2);
    plane_order_link();
    EXPECT_FALSE(slot_chain(0).empty()) << "the cell plane";
    EXPECT_TRUE(slot_chain(3).empty()) << "layer 2 is disabled";
    EXPECT_FALSE(slot_chain(6).empty()) << "layer 1 at its first place";
    EXPECT_TRUE(slot_chain(9).empty()) << "and not again";
    const Chain once = slot_chain(6);
    plane_order_link();
    EXPECT_EQ(slot_chain(6), once) << "a second link in the same frame links nothing";
}

TEST_F(PlanesChainTest, PlacementFollowsTheOriginTheLineScrollAndTheTallLayout) {
    static const uint8_t zero[768 * 4] = {};
    bg1_build(zero, kLayer1Cells);
    draw_state().draw_ofs_x = 4, draw_state().draw_ofs_y = 10, draw_state().draw_ofs_y2 = -8;
    bg1_origin_x = 100, bg1_origin_y = -20;
    bg1_place();
    // Cell n at (x0 + 16 (n / 16), y0 + 16 (n % 16)), x0 = 4 - 100, y0 = 2 + 20.
    EXPECT_EQ(bg1_lists.sprites[0][0].x, -96);
    EXPECT_EQ(bg1_lists.sprites[0][0].y, 22);
    EXPECT_EQ(bg1_lists.sprites[0][16 * 30 + 5].x, -96 + 16 * 30);
    EXPECT_EQ(bg1_lists.sprites[0][16 * 30 + 5].y, 22 + 80);
    EXPECT_EQ(cell_layer_a.grid[0][17].x, -96 + 16) << "the tile-patch grid goes with the layer";
    // With the line scroll, the line above ground group 0's first line
    // shifts the whole layer by its offset less 192.
    ground_group0_line = 0xD0;
    line_scroll_table[0][0xD0 - 1] = 192 + 7;
    camera.line_scroll_on = 1;
    bg1_place();
    EXPECT_EQ(bg1_lists.sprites[0][0].x, -96 - 7);
    // The tall layout: columns 24-47 lie 256 lines above columns 0-23.
    camera.line_scroll_on = 0;
    bg1_lists.tall_layout = 1;
    bg1_place();
    EXPECT_EQ(bg1_lists.sprites[0][16 * 24].x, -96);
    EXPECT_EQ(bg1_lists.sprites[0][16 * 24].y, 22 - 256);
    EXPECT_EQ(bg1_lists.sprites[0][16 * 23].y, 22);
    EXPECT_EQ(bg1_lists.sprites[1][0].x, 0) << "the other buffer stays";
}

TEST_F(PlanesChainTest, LayerTwosWrapFixedAndRepeatingPlacements) {
    static const uint8_t zero[192 * 4] = {};
    bg2_build(zero, kLayer2Cells);
    struct Case {
        int32_t y;
        int32_t wrapped;
    } const cases[] = {{96, 0}, {-1, 95}, {40, 40}, {0, 0}, {95, 95}};
    for (const Case& c : cases) {
        bg2_scroll.set_x_px(30);
        bg2_scroll.set_y_px(c.y);
        bg2_scroll_update_wrap();
        EXPECT_EQ(bg2_scroll.y_px(), c.wrapped) << "y " << c.y;
        EXPECT_EQ(bg2_origin_y, -c.wrapped);
        EXPECT_EQ(bg2_lists.sprites[0][0].y, c.wrapped);
        EXPECT_EQ(bg2_lists.sprites[0][8 * 12].x, -30) << "the second 12 columns";
        EXPECT_EQ(bg2_lists.sprites[0][8 * 12].y, c.wrapped - 256);
    }
    bg2_scroll.set_x_px(300);
    bg2_scroll.set_y_px(50);
    bg2_place_fixed();
    EXPECT_EQ(bg2_scroll.x_px(), 300 & 127);
    EXPECT_EQ(bg2_scroll.y, 0);
    EXPECT_EQ(bg2_lists.sprites[0][8 * 20].x, -(300 & 127) + 32 * 20);
    EXPECT_EQ(bg2_lists.sprites[0][8 * 20].y, 0);
    bg2_scroll.set_x_px(500);
    bg2_scroll.set_y_px(250);
    draw_state().draw_ofs_y = 20;
    bg2_place_wrapped();
    // x = ((x + 32 i) & 511) - 48, y = ((y + 32 j) & 255) + 20 - 14.
    EXPECT_EQ(bg2_lists.sprites[0][8 * 1 + 1].x, ((500 + 32) & 511) - 48);
    EXPECT_EQ(bg2_lists.sprites[0][8 * 1 + 1].y, ((250 + 32) & 255) + 6);
}

TEST_F(LineScrollTest, TheCameraAt448MakesEveryLine192AndTheDepthsCentre) {
    for (int stage = 0; stage < 12; ++stage) {
        line_scroll_profile(stage, 448, 0);
        const int last = stage == 1 ? 256 : 255;
        for (int line = 0; line <= last; ++line) ASSERT_EQ(line_scroll_table[0][line], 192) << stage << " " << line;
        EXPECT_EQ(line_scroll.depth_offset_a, 0xC00000);
        EXPECT_EQ(line_scroll.depth_offset_b, 0xC00000);
    }
}

TEST_F(LineScrollTest, EachLineIsTheCentrePlusItsDepthTimesTheCamerasSlope) {
    // s = (448 - camera x) x 630; line = (0xC00000 + k s) >> 16.
    struct Case {
        int stage, camera_x, line, k, ka, kb;
    } const cases[] = {
        {0, 0, 100, 40, 72, 56},   {0, 0, 16, 57, 72, 56},   {0, 640, 200, 16, 72, 56}, {0, 256, 240, -12, 72, 56},
        {1, 0, 20, 12, 24, 40},    {1, 600, 150, 29, 24, 40}, {3, 100, 10, -28, 42, 8},  {8, 700, 30, 22, 8, 24},
        {10, 300, 195, 13, 93, 35}, {11, 500, 216, 0, 4, 32},
    };
    for (const Case& c : cases) {
        line_scroll_profile(c.stage, c.camera_x, 1);
        const int32_t s = (448 - c.camera_x) * 630;
        EXPECT_EQ(line_scroll_table[1][c.line], (0xC00000 + c.k * s) >> 16) << "stage " << c.stage << " line " << c.line;
        EXPECT_EQ(line_scroll.depth_offset_a, 0xC00000 + c.ka * s) << "stage " << c.stage;
        EXPECT_EQ(line_scroll.depth_offset_b, 0xC00000 + c.kb * s) << "stage " << c.stage;
    }
    line_scroll_profile(10, 100, 0);
    EXPECT_EQ(line_scroll.horizon_line_offset, ((0xC00000 + 35 * (348 * 630)) >> 16) - 256);
}

}  // namespace
}  // namespace galvo_test
