// Stage overlay quads built from the stage data and placed on the floor.
#include "games/galvo/tests/scripts/overlay_fixture.h"

#include "games/galvo/engine/video/vram.h"

namespace galvo {
namespace {

// palette_clut_id(256, p) for p < 16: CLUT row 492, column 16 p.
constexpr uint16_t clut_of(int palette) { return uint16_t(492 * 16 + palette - 7840); }

// active is the header plus one in a byte, so 0xFF wraps to 0 and means no layer, while header
// 0x00 still gives an active layer. row_offset keeps the header's high four bits: 0x35 gives
// active 0x36 and row offset 0x30.
TEST_F(OverlayTest, LayersTakeTheirHeadersAndDescriptorsUpToTheEndMark) {
    struct Case {
        const char* what;
        uint8_t header;
        int descriptors;  // before the end mark; -1: none
        uint8_t active, row_offset, count;
    } cases[] = {
        {"no layer", 0xFF, 3, 0, 0xF0, 0},
        {"end mark first", 0x20, 0, 0x21, 0x20, 0},
        {"three quads", 0x35, 3, 0x36, 0x30, 3},
        {"no end mark in the layer's 16", 0x00, -1, 0x01, 0x00, 16},
    };
    for (const Case& c : cases) {
        reset();
        layer_header(1, c.header, 4);
        // Without an end mark 17 descriptors are written, one more than a layer holds, so a count
        // of 16 shows that the build stops by itself at the layer's end.
        const int n = c.descriptors < 0 ? 17 : c.descriptors;
        for (int i = 0; i < n; ++i) quad_descriptor(1, i, uint16_t(10 * i), 5, 0, 8, 8, 0, 0);
        if (c.descriptors >= 0) list_end(1, c.descriptors);
        stage_overlays_build();
        const StageOverlayLayer& layer = stage_overlays[1];
        EXPECT_EQ(layer.active, c.active) << c.what;
        EXPECT_EQ(layer.row_offset, c.row_offset) << c.what;
        EXPECT_EQ(layer.count, c.count) << c.what;
        for (int buffer = 0; buffer < 2; ++buffer) EXPECT_EQ(linked_quads(layer, buffer), c.count) << c.what;
        EXPECT_EQ(linked_quads(stage_overlays[0], 0), 0) << c.what;
    }
}

TEST_F(OverlayTest, AQuadTakesItsPagePaletteCornersAndTexture) {
    // Page base 5, page offset 2 (bits 5-7), palette 9; width 13 samples u to
    // u + 8.
    layer_header(0, 0x10, 5);
    quad_descriptor(0, 0, uint16_t(-20), 30, 2 << 5 | 9, 13, 20, 100, 40);
    quad_descriptor(0, 1, 300, 0, 0, 250, 10, 200, 250);
    list_end(0, 2);
    stage_overlays_build();
    for (int buffer = 0; buffer < 2; ++buffer) {
        const PsxPolyFT4& q = stage_overlays[0].quads[buffer][0];
        EXPECT_EQ(q.code, 0x2D);
        EXPECT_EQ(q.tpage, tpage_id(0, 0, 7 * 64, 0));
        EXPECT_EQ(q.tpage, 6);
        EXPECT_EQ(q.clut, clut_of(9));
        EXPECT_EQ(q.x0, -20);
        EXPECT_EQ(q.x2, -20);
        EXPECT_EQ(q.x1, -7);
        EXPECT_EQ(q.x3, -7);
        EXPECT_EQ(q.y0, 30);
        EXPECT_EQ(q.y2, 50);
        EXPECT_EQ(q.u0, 100);
        // The texture width drops its low three bits while the corners keep the full width: 13
        // moves u by 8 but x by 13. Heights are not cut, so v runs from 40 to 60.
        EXPECT_EQ(q.u1, 108);
        EXPECT_EQ(q.v0, 40);
        EXPECT_EQ(q.v3, 60);
        const PsxPolyFT4& edge = stage_overlays[0].quads[buffer][1];
        // Texture coordinates are bytes, so the sum is held at 255; wrapping would give 200 + 248
        // = 192 and turn the texture round.
        EXPECT_EQ(edge.u1, 255) << "200 + 248 stops at the page's last texel";
        EXPECT_EQ(edge.v2, 255);
    }
    // The rectangle keeps the descriptor's place before any scroll. Its width is 14 for a
    // descriptor width of 13, unlike the built quad's corners, which are 13 apart.
    const PsxRect& r = stage_overlays[0].rects[0];
    EXPECT_EQ(r.x, -20);
    EXPECT_EQ(r.y, 30);
    EXPECT_EQ(r.w, 14);
    EXPECT_EQ(r.h, 20);
}

TEST_F(OverlayTest, UpdateFollowsTheOtherBuffersFloorOffsets) {
    layer_header(0, 0x20, 5);
    quad_descriptor(0, 0, 100, 10, 0, 15, 6, 0, 0);
    list_end(0, 1);
    stage_overlays_build();
    // The picture's offsets (7, 3), the camera's x 50 (the floor x origin),
    // layer 1's vertical origin 9 and the quake offset 2.
    draw_state().draw_ofs_x = 7;
    draw_state().draw_ofs_y = 3;
    camera.frame_x = 50;
    bg1_origin_y = 9;
    quake_offset = 2;
    // With index 1 the update moves the quads of buffer 1 but takes the line offsets from table 0.
    display_buffer_index = 1;
    // The table is indexed by row offset plus the quad's y, here 32 + 10 = 42 for the top edge and
    // 48 for the bottom. The offset is subtracted, so 11 moves the top left and -4 moves the
    // bottom right, and the quad leans.
    line_scroll_table[0][0x20 + 10] = 11;       // the top line, other buffer
    line_scroll_table[0][0x20 + 10 + 6] = -4;   // the bottom line
    line_scroll_table[1][0x20 + 10] = 1000;     // the current buffer's: not read
    stage_overlays_update();
    const PsxPolyFT4& q = stage_overlays[0].quads[1][0];
    // The base is 505, so the top edge runs from 494 to 510 and the bottom from 509 to 525. Both
    // are 16 wide for the descriptor's 15.
    const int base = 100 + 7 - 50 + 448;
    EXPECT_EQ(q.x0, base - 11);
    EXPECT_EQ(q.x1, base - 11 + 16);
    EXPECT_EQ(q.x2, base + 4);
    EXPECT_EQ(q.x3, base + 4 + 16);
    EXPECT_EQ(q.y0, 10 + 0x20 + 3 + 2 - 9);
    EXPECT_EQ(q.y1, q.y0);
    EXPECT_EQ(q.y2, q.y0 + 6);
    EXPECT_EQ(overlay_present, 1);
    EXPECT_EQ(stage_overlays[0].quads[0][0].x0, 100) << "the other buffer's quads stay";
}

TEST_F(OverlayTest, InactiveLayersAreNotPlaced) {
    // reset() left the headers at 0xFF, so the build finds no layer to activate and the update has
    // no reason to set overlay_present.
    stage_overlays_build();
    stage_overlays_update();
    EXPECT_EQ(overlay_present, 0);
}

TEST_F(OverlayTest, StageOneAnimatesTheFirstFourQuadsOfLayerTwo) {
    layer_header(2, 0x00, 1);
    for (int i = 0; i < 5; ++i) quad_descriptor(2, i, 0, 0, 0, 8, 8, 0, 7);
    list_end(2, 5);
    // Top and bottom v for each quad with frame at 1. The first four replace what the descriptors
    // gave; the fifth keeps its own 7 and 7 + 8 = 15.
    const uint8_t expected[5][2] = {{64 + 3, 64 + 18}, {64 + 35, 64 + 50}, {64 + 18, 64 + 23}, {64 + 50, 64 + 55},
                                    {7, 15}};
    for (int stage : {1, 2}) {
        // Building again for each stage puts the descriptors' v back; otherwise stage 2 would
        // still show the values stage 1 wrote.
        stage_overlays_build();
        run_state.stage = uint16_t(stage);
        stage_overlays[2].frame = 1;
        stage_overlays_update();
        for (int i = 0; i < 5; ++i) {
            const PsxPolyFT4& q = stage_overlays[2].quads[0][i];
            const bool animated = stage == 1 && i < 4;
            EXPECT_EQ(q.v0, animated ? expected[i][0] : 7) << "stage " << stage << ", quad " << i;
            EXPECT_EQ(q.v1, q.v0);
            EXPECT_EQ(q.v2, animated ? expected[i][1] : 15) << "stage " << stage << ", quad " << i;
            EXPECT_EQ(q.v3, q.v2);
        }
    }
}

TEST_F(OverlayTest, OverlayXFollowsTheFloorWhileLayerZeroIsActive) {
    // The camera's frame x 30 is the floor's x origin, its x 12 the
    // horizontal origin.
    camera.frame_x = 30;
    camera.set_x_px(12);
    line_scroll_table[0][256 - 40] = 5;
    line_scroll_table[1][256 - 40] = 99;
    EXPECT_EQ(stage_overlay_x(100, 40), 100 - 12) << "no layer: the horizontal origin";
    layer_header(0, 0x00, 0);
    // An end mark first gives a layer with no quads, yet its header makes it active, and that is
    // enough to change how x is worked out.
    list_end(0, 0);
    stage_overlays_build();
    EXPECT_EQ(stage_overlay_x(100, 40), 100 - 5 - 30 + 192);
    // 256 - 1000 is negative, so there is no entry to read and the line offset counts as 0, giving
    // 262.
    EXPECT_EQ(stage_overlay_x(100, 1000), 100 - 30 + 192) << "a line outside the table has no offset";
}

TEST_F(OverlayTest, TablesClearEmptiesEveryLayer) {
    layer_header(0, 0x00, 0);
    quad_descriptor(0, 0, 0, 0, 0, 8, 8, 0, 0);
    list_end(0, 1);
    stage_overlays_build();
    // Checks that a quad is linked beforehand; without it the zero counts below would prove
    // nothing about the clear.
    ASSERT_EQ(linked_quads(stage_overlays[0], 1), 1);
    stage_overlay_tables_clear();
    for (const StageOverlayLayer& layer : stage_overlays)
        for (int buffer = 0; buffer < 2; ++buffer) EXPECT_EQ(linked_quads(layer, buffer), 0);
}

}  // namespace
}  // namespace galvo
