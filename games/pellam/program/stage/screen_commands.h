// The screen commands of the command table and the text, score and icon
// writers they share: clearing rows, the 39 texts, the credit line, the two
// ranking screens, the life icons, the extra-life lines, the title picture,
// the colour test pattern.
#pragma once
#include <cstdint>

namespace pellam {

constexpr int kTextCount = 39;
constexpr uint8_t kTextNotice = 10;
// Text n in its stored form: segments {cell high, cell low, colour,
// characters}, "/" before the next segment, "?" at the end; a character c is
// shown as tile code c - 0x30.
const uint8_t* text_bytes(unsigned n);

inline int tile_cell(int row, int column) { return row * 32 + column; }

// b = text; bit 7 set erases it. A text number past the table prints nothing.
void tr_print_text();
// x = first cell, y = 4 BCD bytes, b = colour: eight digits, leading zeros
// blank; y ends 4 bytes on.
void tr_print_score8();
// d = value, x = first cell: six cells blanked in text_colour, the value's
// digits from the first cell without leading zeros.
void tr_print_decimal5();
// x = first cell, a = colour, b = code: the 8 cells from x and the 8 above.
void tr_clear_icon_rows();
// x = first cell, y = the 8 icon bytes (colours, then codes), b = count:
// each icon fills x, x + 1 and the two cells above them; x moves 2 on.
void tr_draw_icons();

void tr_cmd_title_screen();     // 0
void tr_cmd_clear_rows();       // 1
void tr_cmd_print_text();       // 2
void tr_cmd_set_colour();       // 3
void tr_cmd_credit_line();      // 7
void tr_cmd_rank_screen();      // 9
void tr_cmd_pair_rank_screen(); // 10
void tr_cmd_lives();            // 12
void tr_cmd_bonus_lines();      // 14
void tr_cmd_none();             // 15
void tr_cmd_title_picture();    // 16
void tr_cmd_colour_bars();      // 17
void tr_cmd_fill_colours();     // 18

}  // namespace pellam
