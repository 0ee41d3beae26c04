// The immediate text and tile writers: whole texts at once into the text
// planes from a record at A4 (column byte, row byte, attribute word, text),
// in 1x1, 1x2 or 2x2 cells, written or erased; tiles at an explicit cell
// address with an attribute each; rectangles of blank cells. Each keeps D0 to
// D4, A1 and A2 and leaves A4 behind the record's end mark.
#pragma once
#include <cstdint>

namespace tallowmere {

void text_draw();
void text_draw_hi();
void text_erase();
void text_erase_hi();
void text_draw_b();
void text_erase_b();
void words_draw();
void words_draw_b();
void words_draw_b_hi();
void words1x2_draw();
void words1x2_draw_hi();
void words2x2_draw();
void words2x2_draw_hi();
void words2x2_erase();
void words2x2_draw_b();

// A4 = first long the first cell's address, then (tile, attribute) word pairs:
// 0x4040 ends, 0x2F2F a new line, 0x6640 leaves a cell, a tile t writes code
// t + 0x4800; cells 64 bytes apart (a map of 16 cells a column). Keeps D0-D2,
// A1, A2.
void tiles_put_at();
// A4 = column byte, row byte (32 and more less 32), attribute word, width word:
// a panel frame of four rows in plane 1, each row three corner tiles, width -
// 7 middle tiles (none below 7) and three corner tiles, from tile
// `kPanelFrameTile` on (tile + 16 a row; in a row the corners are tiles 0-2 and
// 4-6, the middles tile 3; a tile t is the code 0xC000 + t). Keeps D0-D4, A1,
// A2; A4 ends behind the record.
constexpr uint16_t kPanelFrameTile = 0xE00;
void panel_frame_draw();
// A4 = column, row (32 and more less 32), columns, rows: plane 1's cells set
// to code 0xC020 / 0xC0A0, attribute 0, column by column. Keep D0-D3, A1, A2.
void rect_clear();
void rect_fill_c0a0();

}  // namespace tallowmere
