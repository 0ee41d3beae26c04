// The display commands' own routines (the ring runs them, command_ring.h):
//
//    0, 1   print, erase text record E (rom_services.h)
//    2, 3   the current player's score, the top score
//    4, 22  the high-score screen: entries 1-3, entries 4-10
//    5, 6   nothing (the arcade credit display)
//    7      blank the 28 columns from 0xD002 over all 32 rows
//    8      z80_add_score (E) (play_turns.h)
//    9      the lives indicator
//   10, 11  blank the playfield
//   12      the 9 x 28 picture of ROM 0x0B34 / 0x0C30 from cell 0xD0C2
//   13      the bonus settings (when the first extra life is set)
//   14      hide the sprites
//   15-21   a 2 x 2 block of tiles at position E
#pragma once
#include <cstdint>

namespace fennimor {

// Z80 0x03B5: a 2 x 2 block of tiles T, T + 1 over T + 16, T + 17 with one
// attribute. Position: row (high four bits) through the row table at ROM
// 0x03ED, column pair (low four bits) added to the low byte of the row's cell.
void z80_draw_block(uint8_t position, uint8_t tile, uint8_t attribute);

// Z80 0x04B0: `rows` rows of `high_score_table` from entry `first_entry`
// (0-based), the first at `first_cell`, rows 0x40 cells apart.
void z80_draw_score_rows(int first_entry, int rows, uint16_t first_cell);

void z80_blank_columns();      // command 7
void z80_attract_picture();    // command 12
void z80_bonus_settings();     // command 13
void z80_high_scores_top();    // command 4
void z80_high_scores_rest();   // command 22

}  // namespace fennimor
