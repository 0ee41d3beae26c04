// The six draw lists (layers 0-5): what is to be drawn this frame, entered by
// obj_draw_add in the order things run, with the frame's sprite cost; and
// their ordering before the sprite list is built. A record of another kind
// (a player, its overlay, a shot) may be entered when it has the object's
// layout up to flash_timer: the sprite list reads only x, y, frame_attr,
// sprite and flash_timer.
#pragma once
#include <array>
#include <cstdint>

#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

// The sprite cost of a frame attribute's upper byte (height class x 16 +
// width class): the 16 x 16 cells it covers, (w + 1) x (h + 1).
using DrawCostTable = std::array<int16_t, 256>;
extern const DrawCostTable draw_cost_table;
inline int16_t draw_cost_of(uint16_t frame_attr) { return draw_cost_table[frame_attr >> 8]; }

// Appends the object to the list of its layer and adds its cost to
// draw_cost; nothing for a layer with bit 7 set. A layer past 5, or a list
// already holding 109 entries, takes nothing (and adds no cost).
void obj_draw_add(GameObject& o);
// The same for a record whose layer byte lies elsewhere (a player shot).
void draw_entry_add(uint8_t layer, GameObject& o);
// Empties the six lists (the start of a frame).
void draw_lists_reset();

// Orders `count` entries from the largest screen x (unsigned 16-bit pixels)
// to the smallest; of equal x, the one met later comes first.
void draw_list_sort(int count, GameObject** list);
// Lists 3 and 4 sorted, the others kept in their order; the players' active
// overlays moved 16 pixels left.
void draw_lists_sort();

// Where a player's overlay sprite record lies in its record.
constexpr int kPlayerOverlayOffset = 132;

}  // namespace mira2
