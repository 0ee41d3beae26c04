// The deck: its map built from one of the 16 layouts of the program, the floor,
// the deck's contents and the frame drawn into the tile cells, and the two
// sweep sprites put at their starting places.
//
//   deck_draw_all       0x4FEE  floor, cells, frame, two blank records, the
//                               sweep sprites, the closed hatches, the stage number
//   deck_build          0x500E  the map from layout (stage_index AND 0x0F)
//   deck_build_attract  0x5009  the map from the attract layout 0x5B9B
//   deck_unpack         0x502B  DE = layout, C = obstacle code: the 12 rows
//   deck_unpack_byte    0x5056  one layout byte (DE) into four cells (HL)
//   deck_draw_cells     0x5095  a block for every cell that is not empty
//   deck_draw_frame     0x50DA  the frame around the deck
//   frame_row_picture, frame_column_picture  0x5114, 0x5128  bonus-stage frame
//   frame_plain         0x513E  the frame of the other stages
//   frame_row_plain, frame_column_plain      0x5162, 0x5170
//   deck_draw_floor     0x5186  floor blocks on all 180 cells
//   sweep_setup         0x51B0  the two sweep sprites
//   draw_block          0x55EB  IY = tile cell, A = tile, C = attribute
//
// A layout has 4 bytes a row, rows 0-11: 2-bit cell values from the top bits
// down, four from each of the first three bytes and three from the fourth.
// Value 0 empty, 1 barrel, 2 or 3 the stage's obstacle, (stage_index AND 3) + 2.
#pragma once
#include <cstdint>

namespace fennimor {

void deck_draw_all();
void deck_build();
void deck_build_attract();
void deck_unpack();
void deck_unpack_byte();
void deck_draw_cells();
void deck_draw_frame();
void frame_row_picture();
void frame_column_picture();
void frame_plain();
void frame_row_plain();
void frame_column_plain();
void deck_draw_floor();

// Both sweep sprites at (X 0x18, Y 0x38) and (X 0x18, Y 0xB8) with the code of
// the stage. The second sprite's attribute is 0x10 for code 0xD5 and 0 for the
// others, whoever calls (the arcade routine took whatever B held: 0 after the
// deck's frame, something else after the demo decks).
void sweep_setup();

// Tiles A, A + 1 at IY, IY + 1 and A + 0x10, A + 0x11 at IY + 0x20, IY + 0x21,
// attribute C at the four cells 0x400 above; IY and BC come back unchanged.
void draw_block();

// The tile cell of deck cell (row, column): 0xD0A1 + 0x40 row + 2 column.
uint16_t deck_tile(int row, int column);

}  // namespace fennimor
