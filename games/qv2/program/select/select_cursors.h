// The first edition's select cursors over its eight playable characters
// (ids 0-7) and, where a screen shows them, the four bosses (8-11). The
// engine declares select_grid_cursor and select_list_cursor
// (games/galvo/engine/select/select_forms.h); the others are this edition's
// own. Every cursor plays sound 33 and clears the alternate colour when its
// character changes.
#pragma once
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

// This edition's select_grid_cursor is the 2 x 4 grid (row = id / 4,
// column = id % 4; right and left wrap within the row, down row 1, up row
// 0), its select_list_cursor the eight list slots 0, 4, 1, 5, 2, 6, 3, 7
// (up and down wrap).

// The 2 x 4 grid of the arcade select: the edges hold; while the other side
// is pad-driven a move onto its character goes one cell further (right from
// column 2 or 3 onto it gives column 2, left onto it at column 0 column 1;
// down onto it row 0, up onto it row 1).
void versus_grid_cursor(FighterRecord& side);
// The 2 x 6 grid with the bosses (row 0: 0, 1, 2, 3, 10, 11; row 1: 4, 5,
// 6, 7, 9, 8): right and left wrap; a move onto the other side's character
// goes one cell further.
void select_grid_cursor_boss(FighterRecord& side);
// The twelve list slots (0, 4, 1, 5, 2, 6, 3, 7, then the bosses 10, 11, 9,
// 8): up and down wrap; the other side's character is stepped over.
void select_list_cursor_skip(FighterRecord& side);
// The eight list slots, wrapping; a pad-driven other side's character is
// stepped over.
void versus_list_cursor(FighterRecord& side);

// The character of a 2 x 4 grid cell and the cell of a character (a
// character past 7 stands on cell 0).
uint8_t grid_character(int row, int column);

}  // namespace galvo
