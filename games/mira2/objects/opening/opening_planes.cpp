// The opening's planes: its maps are read right to left, so a plane at x
// shows the map from 384 - x; a 256-pixel block of the map picks one block
// of the map's data through a table.
#include <cstring>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/frame/frame_state.h"
#include "games/mira2/framework/frame/planes.h"
#include "games/mira2/objects/opening/opening.h"
#include "games/mira2/objects/opening/opening_data.h"

namespace mira2 {

namespace {
// The block of the map under plane x, or -1 past the table.
int32_t block_at(const uint8_t* table, int32_t x) {
    const int32_t index = (384 - x) >> 8;
    return index >= 0 && index < 16 ? table[index] : -1;
}
}  // namespace

void opening_plane_a_refill(int32_t x) {
    const int32_t b = block_at(opening_blocks_a, x);
    if (b < 0 || b >= kOpeningMapABlocks) return;
    frame_state.plane_a_redraw = 1;
    const int32_t column = ((x + 63) >> 4) & 63;
    const uint8_t* from = &opening_map_a[static_cast<size_t>(b * 1024 + ((384 - x) & 0xF0) * 4)];
    std::memcpy(&plane_a_window[plane_a_cell_offset(column, 0)], from, 64);
}

void opening_plane_b_refill(int32_t x) {
    const int32_t b = block_at(opening_blocks_b, x);
    if (b < 0 || b >= kOpeningMapBBlocks) return;
    frame_state.plane_b_redraw = 1;
    const uint8_t* from = &opening_map_b[static_cast<size_t>(b * 256 + ((384 - x) & 0xE0))];
    std::memcpy(&plane_b_window[(x + 63) & 0x7E0], from, 32);
}

void opening_plane_a_step() {
    const PlanePosition& a = game_state.world.plane_a;
    const int32_t x = whole_pixels(a.x);
    if (((x ^ whole_pixels(a.prev_x)) & 16) != 0) opening_plane_a_refill(x);
}

void opening_plane_b_step() {
    const PlanePosition& b = game_state.world.plane_b;
    const int32_t x = whole_pixels(b.x);
    if (((x ^ whole_pixels(b.prev_x)) & 32) != 0) opening_plane_b_refill(x);
}

void opening_planes_fill() {
    for (int32_t k = 0; k < 24; ++k) opening_plane_a_refill(384 - 16 * k);
    for (int32_t k = 0; k < 12; ++k) opening_plane_b_refill(384 - 32 * k);
}

}  // namespace mira2
