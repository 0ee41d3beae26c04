// Map stamps: rectangles of cells written over a plane's window (a gate that
// opens, a building left in ruins, a crater), so that the picture and, on
// plane A, the collision map show the new cells.
//
// A stamp block gives the rows of a column and the number of columns, then
// its entries column by column, each column from the top down: two halfwords
// a cell (one, the second halfword, for the tiles-only stamps). The first
// column is the anchor's; each further column lies one to the left (column 0
// is followed by column 63), and within a column a row past the last of its
// strip continues at the first row of the next strip (the last strip is
// followed by the first). A stamp ends early where its entries run out.
//
// Offset pairs (pack_xy): the x offset in the upper 16 bits, the y offset in
// the lower, signed pixels. Stamps "at home" anchor at the object's map
// position (home_x, home_y) plus the offsets; stamps "at obj" at its screen
// position plus the plane's scroll position plus the offsets. The writers take
// the anchor on the plane's ring (plane A: map x + 64; plane B: map x + 32)
// and the map y, and add the offsets.
#pragma once
#include <cstdint>
#include <span>

#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

struct MapStampBlock {
    int16_t rows;     // cells a column
    int16_t columns;
    std::span<const uint16_t> entries;
};

// A map-bound object's map position: the last four bytes of its work area.
int16_t obj_home_x(const GameObject& o);
int16_t obj_home_y(const GameObject& o);
void obj_home_set(GameObject& o, int16_t x, int16_t y);

// The record whose work area (from its byte 84) takes the cells that the save
// stamp replaces: the object's work pointer at byte 116, a 32-bit reference to
// a slot of the pools. Null when it names none.
GameObject* obj_stamp_save_record(const GameObject& o);
void obj_stamp_save_record_set(GameObject& o, GameObject* record);
// Cells the save area holds (its 48 bytes).
constexpr int kStampSaveCells = 12;

// Plane A's writers (each marks plane A for redraw).
// Both halfwords of each cell from the entries.
void map_stamp(int16_t ring_x, int16_t map_y, uint32_t offsets, const MapStampBlock& block);
// The second halfword of each cell from one-halfword entries.
void map_stamp_tiles(int16_t ring_x, int16_t map_y, uint32_t offsets, const MapStampBlock& block);
// first = (old AND NOT mask's high half) OR (entry AND high half); second
// likewise with the low half.
void map_stamp_masked(uint32_t mask, int16_t ring_x, int16_t map_y, uint32_t offsets, const MapStampBlock& block);
// As the masked stamp, skipping entries whose two halfwords are both 0.
void map_stamp_masked_nonzero(uint32_t mask, int16_t ring_x, int16_t map_y, uint32_t offsets,
                              const MapStampBlock& block);
// The old cells first copied into the save record's area (the first 12; null
// saves none), then as map_stamp.
void map_stamp_save(int16_t ring_x, int16_t map_y, uint32_t offsets, const MapStampBlock& block,
                    GameObject* save_record);

void map_stamp_at_home(uint32_t offsets, const GameObject& o, const MapStampBlock& block);
void map_stamp_at_obj(uint32_t offsets, const GameObject& o, const MapStampBlock& block);
void map_stamp_tiles_at_home(uint32_t offsets, const GameObject& o, const MapStampBlock& block);
void map_stamp_tiles_at_obj(uint32_t offsets, const GameObject& o, const MapStampBlock& block);
void map_stamp_masked_at_home(uint32_t mask, uint32_t offsets, const GameObject& o, const MapStampBlock& block);
// The masked stamp with mask high half 0, low half 0xFC00: only the collision
// bits (10-15) of each cell's second halfword.
void map_stamp_attr_at_home(uint32_t offsets, const GameObject& o, const MapStampBlock& block);
void map_stamp_masked_nonzero_at_home(uint32_t mask, uint32_t offsets, const GameObject& o,
                                      const MapStampBlock& block);
void map_stamp_save_at_home(uint32_t offsets, const GameObject& o, const MapStampBlock& block);

// Plane B's writer (marks plane B for redraw): both halfwords of each cell.
void map_b_stamp(int16_t ring_x, int16_t map_y, uint32_t offsets, const MapStampBlock& block);
void map_b_stamp_at_home(uint32_t offsets, const GameObject& o, const MapStampBlock& block);
void map_b_stamp_at_obj(uint32_t offsets, const GameObject& o, const MapStampBlock& block);

}  // namespace mira2
