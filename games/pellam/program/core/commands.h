// The program's 20-entry command table: the routines that carry out the
// screen and score commands of the command queue, with the argument in b.
#pragma once
#include "games/pellam/program/core/routine.h"

namespace pellam {

constexpr int kCommandCount = 20;
extern const Routine kCommandTable[kCommandCount];

void tr_cmd_title_screen();     // 0
void tr_cmd_clear_rows();       // 1
void tr_cmd_print_text();       // 2
void tr_cmd_set_colour();       // 3
void tr_cmd_add_score();        // 4
void tr_cmd_clear_scores();     // 5
void tr_cmd_print_scores();     // 6
void tr_cmd_credit_line();      // 7
void tr_cmd_draw_map_screen();  // 8
void tr_cmd_rank_screen();      // 9
void tr_cmd_pair_rank_screen(); // 10
void tr_cmd_load_ground_list(); // 11
void tr_cmd_lives();            // 12
void tr_ground_refill();        // 13
void tr_cmd_bonus_lines();      // 14
void tr_cmd_none();             // 15
void tr_cmd_title_picture();    // 16
void tr_cmd_colour_bars();      // 17
void tr_cmd_fill_colours();     // 18
void tr_cmd_empty();            // 19: nothing

}  // namespace pellam
