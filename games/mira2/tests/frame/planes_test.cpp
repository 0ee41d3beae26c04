// The scroll planes' drawers: cells come from the window at the scroll
// position's cell, with their page, palette and texture; they are refilled on
// the two frames after a 16-pixel step or a redraw request, otherwise only
// moved; plane B links only cells that hold a tile.
#include <gtest/gtest.h>

#include <cstring>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/frame/frame_state.h"
#include "games/mira2/framework/frame/planes.h"
#include "games/mira2/framework/frame/prims.h"
#include "games/mira2/tests/frame/frame_fixture.h"
#include "shell/platform/psx/vram.h"

namespace {

using namespace mira2;

void window_put(uint8_t* window, int32_t offset, uint16_t tile, uint16_t attributes) {
    const uint16_t cell[2] = {tile, attributes};
    std::memcpy(window + offset, cell, sizeof cell);
}

// One frame of a drawer in the buffer it builds, then the buffers swapped.
template <typename Draw>
void frame(Draw draw) {
    draw();
    frame_state.buffer ^= 1;
}

TEST(Mira2Planes, WindowCellOffsets) {
    EXPECT_EQ(plane_a_cell_offset(0, 0), 0);
    EXPECT_EQ(plane_a_cell_offset(1, 0), 64);
    EXPECT_EQ(plane_a_cell_offset(0, 17), 4096 + 4);
    EXPECT_EQ(plane_a_cell_offset(65, 64 + 3), 64 + 12);
    EXPECT_EQ(plane_b_cell_offset(2, 9), 2048 + 64 + 4);
    EXPECT_EQ(plane_b_cell_offset(-1, -1), 7 * 2048 + 63 * 32 + 7 * 4) << "negative cells wrap in the window";
}

TEST(Mira2Planes, PlaneACellsTakeTheirTileAndMoveWithTheScroll) {
    mira2_test::with_frame(2, [] {
        // Scroll (0, 0): the first cell is window column 4, row 1.
        window_put(plane_a_window, plane_a_cell_offset(4, 1), 0x123, 7);
        window_put(plane_a_window, plane_a_cell_offset(5, 3), 0x045, 2);
        frame_state.plane_a_redraw = 1;
        plane_a_draw();
        const PrimBuffer& b = current_prims();
        const PlaneACell& c0 = b.plane_a[0];
        EXPECT_EQ(c0.page.tpage, 6 + 1);
        EXPECT_EQ(c0.cell.clut, psx_clut_id(16, 487));
        EXPECT_EQ(c0.cell.u, 16 * 3);
        EXPECT_EQ(c0.cell.v, 16 * 2);
        const PlaneACell& c = b.plane_a[1 * 16 + 2];
        EXPECT_EQ(c.page.tpage, 6);
        EXPECT_EQ(c.cell.u, 16 * 5);
        EXPECT_EQ(c.cell.v, 16 * 4);
        // x = -4 - 0 - 193 + 16 i, y = 0 - 0 - 113 + 16 j.
        EXPECT_EQ(c0.cell.x, -197);
        EXPECT_EQ(c0.cell.y, -113);
        EXPECT_EQ(c.cell.x, -181);
        EXPECT_EQ(c.cell.y, -81);
        EXPECT_EQ(frame_state.plane_a_redraw, 0);
    });
}

TEST(Mira2Planes, ARedrawFillsBothBuffersAndASmallStepOnlyMovesTheCells) {
    mira2_test::with_frame(2, [] {
        window_put(plane_a_window, plane_a_cell_offset(4, 1), 0x011, 0);
        frame_state.plane_a_redraw = 1;
        frame(plane_a_draw);
        frame(plane_a_draw);
        EXPECT_EQ(prim_buffers[0].plane_a[0].cell.u, 16);
        EXPECT_EQ(prim_buffers[1].plane_a[0].cell.u, 16) << "the other buffer the next frame";
        // The window changes; a 1-pixel step crosses no boundary.
        window_put(plane_a_window, plane_a_cell_offset(4, 1), 0x022, 0);
        game_state.world.plane_a.x = 1 << 16;
        frame(plane_a_draw);
        EXPECT_EQ(prim_buffers[0].plane_a[0].cell.u, 16) << "cells not rewritten";
        EXPECT_EQ(prim_buffers[0].plane_a[0].cell.x, -198) << "but moved";
        // 15 more pixels cross into the next cell: both buffers refill.
        game_state.world.plane_a.x = 16 << 16;
        window_put(plane_a_window, plane_a_cell_offset(5, 1), 0x033, 0);
        frame(plane_a_draw);
        frame(plane_a_draw);
        EXPECT_EQ(prim_buffers[1].plane_a[0].cell.u, 48);
        EXPECT_EQ(prim_buffers[0].plane_a[0].cell.u, 48);
        EXPECT_EQ(prim_buffers[0].plane_a[0].cell.x, -197);
        // A third frame at rest leaves the cells alone.
        window_put(plane_a_window, plane_a_cell_offset(5, 1), 0x044, 0);
        frame(plane_a_draw);
        EXPECT_EQ(prim_buffers[1].plane_a[0].cell.u, 48);
    });
}

TEST(Mira2Planes, PlaneBLinksOnlyCellsThatHoldATile) {
    mira2_test::with_frame(2, [] {
        // Scroll (0, 0): plane B starts at window column 2, row 0.
        window_put(plane_b_window, plane_b_cell_offset(2, 0), 0x09, 4);
        window_put(plane_b_window, plane_b_cell_offset(14, 7), 0x7F, 1);
        frame_state.plane_b_redraw = 1;
        plane_b_draw();
        const PrimBuffer& b = current_prims();
        int linked = 0;
        for (const auto* n = static_cast<const PsxPrim*>(b.plane_b_chain.first); n != nullptr;
             n = n == b.plane_b_chain.last ? nullptr : static_cast<const PsxPrim*>(psx_link_target(n->link)))
            ++linked;
        EXPECT_EQ(linked, 4) << "two cells, a page record and a sprite each";
        // The last column is linked first.
        EXPECT_EQ(b.plane_b_chain.first, &b.plane_b[12 * 8 + 7].page);
        const PlaneBCell& c = b.plane_b[0];
        EXPECT_EQ(c.page.tpage, 22 + 0);
        EXPECT_EQ(c.cell.clut, psx_clut_id(32, 484));
        EXPECT_EQ(c.cell.u, 32 * 1);
        EXPECT_EQ(c.cell.v, 32 * 1);
        EXPECT_EQ(b.plane_b[12 * 8 + 7].page.tpage, 22 + 1);
        // x = -20 - 177, y = 0 - 16 - 113 (plane A's y offset).
        EXPECT_EQ(c.cell.x, -197);
        EXPECT_EQ(c.cell.y, -129);
    });
}

TEST(Mira2Planes, RotatedDrawersRunTheStagesXUpTheScreen) {
    struct Case {
        int mode;
        int a_y0, a_step, b_y0, b_step;
    };
    // m = -plane x offset: mode 0 plane A (5 x -26 + 1040) / 8 = 113, plane B
    // (5 x -42 + 1040) / 8 = 103; mode 1 (3 x -32 + 624) / 4 = 132, (3 x -48
    // + 624) / 4 = 120.
    const Case cases[] = {{0, 113, -10, 103, -20}, {1, 132, -12, 120, -24}};
    for (const Case& c : cases) {
        mira2_test::with_frame(c.mode, [&] {
            const DisplayModeOffsets& o = display_mode_offsets(c.mode);
            plane_a_draw_rotated();
            plane_b_draw_rotated();
            const PrimBuffer& b = current_prims();
            EXPECT_EQ(b.plane_a[0].cell.y, c.a_y0) << c.mode;
            EXPECT_EQ(b.plane_a[16].cell.y, c.a_y0 + c.a_step) << c.mode;
            EXPECT_EQ(b.plane_a[0].cell.x, o.plane_a_y - 113) << c.mode;
            EXPECT_EQ(b.plane_a[1].cell.x, o.plane_a_y - 113 + 16) << c.mode;
            EXPECT_EQ(b.plane_b[0].cell.y, c.b_y0) << c.mode;
            EXPECT_EQ(b.plane_b[8].cell.y, c.b_y0 + c.b_step) << c.mode;
            EXPECT_EQ(b.plane_b[1].cell.x, o.plane_b_y - 16 - 113 + 32) << c.mode;
        });
    }
}

}  // namespace
