// The command table the command dispatcher (machine.cpp) indexes.
#include "games/pellam/program/core/commands.h"

namespace pellam {

void tr_cmd_empty() {}

// An entry's position is its command code, so queue(3, 0x2C) in game_flow.cpp means
// tr_cmd_set_colour. Inserting or reordering entries would change what the queued codes do.
const Routine kCommandTable[kCommandCount] = {
    tr_cmd_title_screen,     tr_cmd_clear_rows,      tr_cmd_print_text,    tr_cmd_set_colour,
    tr_cmd_add_score,        tr_cmd_clear_scores,    tr_cmd_print_scores,  tr_cmd_credit_line,
    tr_cmd_draw_map_screen,  tr_cmd_rank_screen,     tr_cmd_pair_rank_screen,
    tr_cmd_load_ground_list, tr_cmd_lives,           tr_ground_refill,     tr_cmd_bonus_lines,
    tr_cmd_none,             tr_cmd_title_picture,   tr_cmd_colour_bars,   tr_cmd_fill_colours,
    tr_cmd_empty,
};

}  // namespace pellam
