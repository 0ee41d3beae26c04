// GALVO's versus grid cursor: three rows of four portraits, every edge
// wrapping, the other side's cell no obstacle.
#include "games/galvo/engine/versus/versus_grid.h"

namespace galvo {

namespace {
constexpr uint16_t kUp = 0x1000, kRight = 0x2000, kDown = 0x4000, kLeft = 0x8000;
}  // namespace

void versus_grid_cell_step(int32_t& row, int32_t& column, uint16_t n, int32_t) {
    if (n & kDown) row = row + 1 > 2 ? 0 : row + 1;
    if (n & kUp) row = row - 1 < 0 ? 2 : row - 1;
    if (n & kLeft) column = column - 1 < 0 ? 3 : column - 1;
    if (n & kRight) column = column + 1 > 3 ? 0 : column + 1;
}

}  // namespace galvo
