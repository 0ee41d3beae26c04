// The scroll planes' drawers. Each plane has a cell window of the map cells
// near the screen (filled by the map streaming) and a set of cell primitives
// per buffer; a drawer refills its buffer's cells on the two frames after the
// plane crosses a 16-pixel boundary or is marked for redraw, and otherwise only
// moves them.
//
// Plane A: 16 x 16 cells; window cell (column c, row r) at byte
// (r / 16 mod 4) x 4096 + (c mod 64) x 64 + (r mod 16) x 4. Plane B: 32 x 32
// cells at (r / 8 mod 8) x 2048 + (c mod 64) x 32 + (r mod 8) x 4. A cell is a
// tile word and an attribute word (palette in bits 0-4).
#pragma once
#include <cstdint>

namespace mira2 {

constexpr int32_t kPlaneWindowBytes = 16384;

// The windows: the two scroll-plane maps. They lie outside the work block,
// which their 32 KB alone would fill; the map clears set them to 0.
extern uint8_t plane_a_window[kPlaneWindowBytes];
extern uint8_t plane_b_window[kPlaneWindowBytes];

// The window's byte offset of a cell.
int32_t plane_a_cell_offset(int32_t column, int32_t row);
int32_t plane_b_cell_offset(int32_t column, int32_t row);

void plane_a_draw();
void plane_b_draw();
void plane_a_draw_rotated();
void plane_b_draw_rotated();

}  // namespace mira2
