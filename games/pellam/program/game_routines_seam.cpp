// Placeholders for the game routines not written yet: each does nothing, or
// only moves the flow on where that keeps the attract cycle reaching its
// demonstration and a started game reaching its stage. Each goes when its
// routine is written.
#include "games/pellam/program/commands.h"
#include "games/pellam/program/flow.h"
#include "games/pellam/program/game_routines.h"

namespace pellam {

// Attract cycle (by game_state of its phases) and the input step.
void tr_demo_setup() { flow_next(kLevelState); }
void tr_demo_titles() { flow_next(kLevelState); }
void tr_demo_crafts() { flow_next(kLevelState); }
void tr_demo_enemies() { flow_next(kLevelState); }
void tr_demo_run() {}
void tr_attract_play_setup() {}
void tr_attract_play() {}
void tr_screens_clear_a() {}
void tr_screens_first() {}
void tr_screens_wait_a() {}
void tr_screens_second() {}
void tr_screens_wait_b() {}
void tr_credit_clear() {}
void tr_credit_show() {}
void tr_credit_wait() {}
void tr_inputs_step() {}

// Game opening.
void tr_opening_start() { flow_next(kLevelState); }
void tr_opening_setup() { flow_next(kLevelState); }
void tr_opening_run() { flow_next(kLevelPhase); }

// Play sequence.
void tr_play_start() { flow_next(kLevelState); }
void tr_play_stage_setup() { flow_next(kLevelState); }
void tr_play_stage() {}
void tr_play_game_over() {}
void tr_play_loop_end() {}

// Rank check and name entry.
void tr_rank_clear() {}
void tr_rank_player1() {}
void tr_rank_player2() {}
void tr_rank_best_table() {}
void tr_rank_decide() {}
void tr_entry_intro() {}
void tr_entry_run() {}
void tr_entry_outro() {}

// Shot scans (the shot in y; in x for the large enemies' shots).
void tr_shot_scan_wave_a() {}
void tr_shot_scan_wave_b() {}
void tr_shot_scan_wave_c() {}
void tr_shot_scan_wave_d() {}
void tr_shot_scan_wave_e() {}
void tr_shot_scan_wave_f() {}
void tr_shot_scan_wave_g() {}
void tr_shot_scan_wave_h() {}
void tr_shot_scan_wave_i() {}
void tr_shot_scan_large() {}
void tr_shot_vs_large_shots() {}
void tr_shot_scan_ground() {}

// Craft contact entries.
void tr_craft_wave_a_p1() {}
void tr_craft_wave_b_p1() {}
void tr_craft_wave_c_p1() {}
void tr_craft_wave_d_p1() {}
void tr_craft_wave_e_p1() {}
void tr_craft_wave_f_p1() {}
void tr_craft_wave_g_p1() {}
void tr_craft_wave_h_p1() {}
void tr_craft_wave_i_p1() {}
void tr_craft_wave_a_p2() {}
void tr_craft_wave_b_p2() {}
void tr_craft_wave_c_p2() {}
void tr_craft_wave_d_p2() {}
void tr_craft_wave_e_p2() {}
void tr_craft_wave_f_p2() {}
void tr_craft_wave_g_p2() {}
void tr_craft_wave_h_p2() {}
void tr_craft_wave_i_p2() {}
void tr_craft_large_shots_p1() {}
void tr_craft_large_p1() {}
void tr_craft_items_p1() {}
void tr_craft_ground_p1() {}
void tr_craft_large_shots_p2() {}
void tr_craft_large_p2() {}
void tr_craft_items_p2() {}
void tr_craft_ground_p2() {}

// Commands of the command table.
void tr_cmd_title_screen() {}
void tr_cmd_clear_rows() {}
void tr_cmd_print_text() {}
void tr_cmd_set_colour() {}
void tr_cmd_add_score() {}
void tr_cmd_clear_scores() {}
void tr_cmd_print_scores() {}
void tr_cmd_credit_line() {}
void tr_cmd_draw_map_screen() {}
void tr_cmd_rank_screen() {}
void tr_cmd_pair_rank_screen() {}
void tr_cmd_load_ground_list() {}
void tr_cmd_lives() {}
void tr_ground_refill() {}
void tr_cmd_bonus_lines() {}
void tr_cmd_none() {}
void tr_cmd_title_picture() {}
void tr_cmd_colour_bars() {}
void tr_cmd_fill_colours() {}

}  // namespace pellam
