#include "games/mira2/framework/frame/planes.h"

#include <cstring>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/frame/frame_state.h"
#include "games/mira2/framework/frame/prims.h"
#include "shell/platform/psx/vram.h"

namespace mira2 {

uint8_t plane_a_window[kPlaneWindowBytes];
uint8_t plane_b_window[kPlaneWindowBytes];

int32_t plane_a_cell_offset(int32_t column, int32_t row) {
    return ((row >> 4) & 3) * 4096 + (column & 63) * 64 + (row & 15) * 4;
}

int32_t plane_b_cell_offset(int32_t column, int32_t row) {
    return ((row >> 3) & 7) * 2048 + (column & 63) * 32 + (row & 7) * 4;
}

namespace {

struct WindowCell {
    uint16_t tile;
    uint16_t attributes;
};

WindowCell window_cell(const uint8_t* window, int32_t offset) {
    WindowCell c;
    std::memcpy(&c, window + offset, sizeof c);
    return c;
}

// Step 1 and the countdown of step 2: true when this buffer's cells are to be
// refilled.
bool refill_due(PlaneDrawState& s, uint8_t& redraw, int32_t x, int32_t y) {
    if (((x + 64) & ~15) != (s.last_x & ~15) || ((y + 16) & ~15) != (s.last_y & ~15) || redraw != 0) {
        redraw = 0;
        s.countdown = 2;
    }
    if (s.countdown == 0) return false;
    --s.countdown;
    return true;
}

void remember(PlaneDrawState& s, int32_t x, int32_t y) {
    s.last_x = static_cast<int16_t>(x + 64);
    s.last_y = static_cast<int16_t>(y + 16);
}

void plane_a_refill(PrimBuffer& b, int32_t x, int32_t y) {
    const int32_t c0 = (x + 64) >> 4, r0 = (y + 16) >> 4;
    for (int32_t i = 0; i < kPlaneAColumns; ++i)
        for (int32_t j = 0; j < kPlaneARows; ++j) {
            const WindowCell w = window_cell(plane_a_window, plane_a_cell_offset(c0 + i, r0 + j));
            PlaneACell& c = b.plane_a[i * kPlaneARows + j];
            const uint16_t o = w.tile;
            // The page stays inside the 32 pages: a tile word naming a page
            // past 31 wraps, it does not reach the colour-mode bits.
            c.page.tpage = static_cast<uint16_t>((6 + (o >> 8)) & 31);
            c.cell.clut = psx_clut_id(16, 480 + (w.attributes & 31));
            c.cell.u = static_cast<uint8_t>(16 * (o & 15));
            c.cell.v = static_cast<uint8_t>(16 * ((o >> 4) & 15));
        }
}

void plane_b_refill(PrimBuffer& b, int32_t x, int32_t y) {
    const int32_t c0 = (x + 64) >> 5, r0 = (y + 16) >> 5;
    b.plane_b_chain = {};
    // Linked from the last column to the first, only cells that hold a tile.
    for (int32_t i = kPlaneBColumns - 1; i >= 0; --i)
        for (int32_t j = 0; j < kPlaneBRows; ++j) {
            const WindowCell w = window_cell(plane_b_window, plane_b_cell_offset(c0 + i, r0 + j));
            PlaneBCell& c = b.plane_b[i * kPlaneBRows + j];
            const uint16_t o = w.tile;
            c.page.tpage = static_cast<uint16_t>((22 + (o >> 6)) & 31);
            c.cell.clut = psx_clut_id(32, 480 + (w.attributes & 31));
            c.cell.u = static_cast<uint8_t>(32 * (o & 7));
            c.cell.v = static_cast<uint8_t>(32 * ((o >> 3) & 7));
            if (o != 0) chain_append(b.plane_b_chain, &c.page, &c.cell);
        }
}

// Step 3: the cells' positions, column i at x_of(i) or y_of(i) and so on; the
// cells are rewritten only when the first cell's position changes.
template <typename Cell>
void positions(Cell* cells, int32_t columns, int32_t rows, int32_t x0, int32_t x_step, int32_t y0, int32_t y_step,
               bool columns_along_x) {
    if (cells[0].cell.x == x0 && cells[0].cell.y == y0) return;
    for (int32_t i = 0; i < columns; ++i)
        for (int32_t j = 0; j < rows; ++j) {
            auto& c = cells[i * rows + j].cell;
            if (columns_along_x) {
                c.x = static_cast<int16_t>(x0 + x_step * i);
                c.y = static_cast<int16_t>(y0 + y_step * j);
            } else {
                c.y = static_cast<int16_t>(y0 + y_step * i);
                c.x = static_cast<int16_t>(x0 + x_step * j);
            }
        }
}

// The rotated modes' first column position: D + the squeezed offset.
int32_t rotated_y0(int32_t m) {
    const int32_t yo = frame_state.picture_y;
    const int32_t d = game_state.display.rotated_shift;
    if (display_mode() == 1) return d + 3 * yo / 4 + (3 * m + 624) / 4;
    return d + 5 * yo / 8 + (5 * m + 1040) / 8;
}

// One drawer: plane A (16-pixel cells) or plane B (32), mode 2 or rotated,
// at the camera's positions (the world words); the display words keep no
// scroll positions of their own.
void plane_draw(bool plane_a, bool rotated) {
    PrimBuffer& b = current_prims();
    PlaneDrawState& s = frame_state.planes[(rotated ? 2 : 0) + (plane_a ? 0 : 1)];
    const PlanePosition& p = plane_a ? game_state.world.plane_a : game_state.world.plane_b;
    const int32_t x = whole_pixels(p.x), y = whole_pixels(p.y);
    if (refill_due(s, plane_a ? frame_state.plane_a_redraw : frame_state.plane_b_redraw, x, y)) {
        if (plane_a)
            plane_a_refill(b, x, y);
        else
            plane_b_refill(b, x, y);
    }
    const int32_t w = plane_a ? 16 : 32;
    const int32_t xo = frame_state.picture_x, yo = frame_state.picture_y;
    const int32_t offset_x = plane_a ? frame_state.plane_a_x : frame_state.plane_b_x;
    const int32_t row_part = plane_a ? (y & 15) : ((y + 16) & 31);
    if (!rotated) {
        // Mode 2 places plane B's rows with plane A's y offset.
        const int32_t x0 = xo - offset_x - (x & (w - 1)) - (plane_a ? 193 : 177);
        const int32_t y0 = frame_state.plane_a_y + yo - row_part - 113;
        if (plane_a)
            positions(b.plane_a, kPlaneAColumns, kPlaneARows, x0, w, y0, w, true);
        else
            positions(b.plane_b, kPlaneBColumns, kPlaneBRows, x0, w, y0, w, true);
    } else {
        const int32_t x0 = (plane_a ? frame_state.plane_a_y : frame_state.plane_b_y) + xo - row_part - 113;
        const int32_t y0 = rotated_y0((x & (w - 1)) - offset_x);
        // Columns 3/4 (mode 1) or 5/8 (mode 0) of a cell apart.
        const int32_t step = display_mode() == 1 ? -(3 * w / 4) : -(5 * w / 8);
        if (plane_a)
            positions(b.plane_a, kPlaneAColumns, kPlaneARows, x0, w, y0, step, false);
        else
            positions(b.plane_b, kPlaneBColumns, kPlaneBRows, x0, w, y0, step, false);
    }
    remember(s, x, y);
}

}  // namespace

void plane_a_draw() { plane_draw(true, false); }
void plane_b_draw() { plane_draw(false, false); }
void plane_a_draw_rotated() { plane_draw(true, true); }
void plane_b_draw_rotated() { plane_draw(false, true); }

}  // namespace mira2
