// The first edition's cursor of the wireless versus select: the eight
// playable characters on the grid's first two rows, the edges holding; a
// move onto the other side's cell goes one cell further the same way, and
// where there is none (an edge, or the other row of two) the cursor stays.
// On the ring select the eight playable characters' places 0-7 wrap, and
// the other side's place is stepped over the way the cursor goes.
#include "games/galvo/engine/versus/versus_grid.h"
#include "games/galvo/engine/versus/versus_ring.h"

namespace galvo {

namespace {

constexpr uint16_t kUp = 0x1000, kRight = 0x2000, kDown = 0x4000, kLeft = 0x8000;
constexpr int32_t kRows = 2, kColumns = 4;
constexpr int32_t kRingPlaces = 8;

// One step of `v` by `d` within [0, n): onto `taken` one more, else stay.
int32_t step(int32_t v, int32_t d, int32_t n, bool (*taken)(int32_t, const int32_t*), const int32_t* ctx) {
    int32_t to = v + d;
    if (to < 0 || to >= n) return v;
    if (taken(to, ctx)) to += d;
    return to < 0 || to >= n || taken(to, ctx) ? v : to;
}

}  // namespace

void versus_grid_cell_step(int32_t& row, int32_t& column, uint16_t n, int32_t other_cell) {
    // A cell past the first two rows (a boss's) stands on the first cell.
    if (row >= kRows) row = 0, column = 0;
    const int32_t at[3] = {row, column, other_cell};
    auto column_taken = [](int32_t c, const int32_t* a) { return a[0] * kColumns + c == a[2]; };
    auto row_taken = [](int32_t r, const int32_t* a) { return r * kColumns + a[1] == a[2]; };
    if (n & kRight) column = step(column, 1, kColumns, column_taken, at);
    if (n & kLeft) column = step(column, -1, kColumns, column_taken, at);
    const int32_t after[3] = {row, column, other_cell};
    if (n & kDown) row = step(row, 1, kRows, row_taken, after);
    if (n & kUp) row = step(row, -1, kRows, row_taken, after);
}

int32_t versus_ring_step(int32_t position, uint16_t n, int32_t other_position) {
    // A place past the eight (a boss's) stands on the first.
    if (position < 0 || position >= kRingPlaces) position = 0;
    const int32_t d = (n & kUp) ? -1 : (n & kDown) ? 1 : 0;
    if (d == 0) return position;
    auto next = [d](int32_t p) { return (p + d + kRingPlaces) % kRingPlaces; };
    position = next(position);
    if (position == other_position) position = next(position);
    return position;
}

}  // namespace galvo
