#include "games/mira2/framework/frame/clears.h"

#include <cstring>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/frame/frame_state.h"
#include "games/mira2/framework/frame/planes.h"
#include "games/mira2/framework/frame/prims.h"
#include "games/mira2/framework/text/text_planes.h"

namespace mira2 {

void sprite_lists_clear() {
    for (auto& list : game_state.display.sprite_lists)
        for (SpriteEntry& e : list) e = {0, 0, kSpriteTileCleared, 0};
    sprite_quads_park();
}

namespace {

// Cells [first, last] of a plane's first half set to {32, 0}; a column holds
// 32 cells.
void blank_cells(int plane, int first_column, int last_column) {
    for (int w = first_column * 64; w < (last_column + 1) * 64; w += 2) {
        text_planes[plane][w] = kBlankGlyph;
        text_planes[plane][w + 1] = 0;
    }
}

}  // namespace

void text_planes_clear() {
    for (int plane = 0; plane < kTextPlanes; ++plane) blank_cells(plane, 0, 127);
}

// The players' panels keep their columns: 18 to 43 (832 cells) are blanked in
// planes 0 and 1, 15 to 48 (1088 cells) in plane 2.
void text_play_area_clear() {
    blank_cells(0, 18, 43);
    blank_cells(1, 18, 43);
    blank_cells(2, 15, 48);
}

void scroll_map_a_clear() {
    frame_state.plane_a_redraw = 1;
    std::memset(plane_a_window, 0, sizeof plane_a_window);
}

void scroll_map_b_clear() {
    frame_state.plane_b_redraw = 1;
    std::memset(plane_b_window, 0, sizeof plane_b_window);
}

}  // namespace mira2
