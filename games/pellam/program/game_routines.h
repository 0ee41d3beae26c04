// Game routines that the flow tables, the command table and the collision
// pass call and that are not written yet (game_routines_seam.cpp).
#pragma once

namespace pellam {

// Attract cycle (by game_state of its phases) and the input step.
void tr_demo_setup();
void tr_demo_titles();
void tr_demo_crafts();
void tr_demo_enemies();
void tr_demo_run();
void tr_attract_play_setup();
void tr_attract_play();
void tr_screens_clear_a();
void tr_screens_first();
void tr_screens_wait_a();
void tr_screens_second();
void tr_screens_wait_b();
void tr_credit_clear();
void tr_credit_show();
void tr_credit_wait();
void tr_inputs_step();

// Game opening.
void tr_opening_start();
void tr_opening_setup();
void tr_opening_run();

// Play sequence.
void tr_play_start();
void tr_play_stage_setup();
void tr_play_stage();
void tr_play_game_over();
void tr_play_loop_end();

// Rank check and name entry.
void tr_rank_clear();
void tr_rank_player1();
void tr_rank_player2();
void tr_rank_best_table();
void tr_rank_decide();
void tr_entry_intro();
void tr_entry_run();
void tr_entry_outro();

// Shot scans (the shot in y; in x for the large enemies' shots).
void tr_shot_scan_wave_a();
void tr_shot_scan_wave_b();
void tr_shot_scan_wave_c();
void tr_shot_scan_wave_d();
void tr_shot_scan_wave_e();
void tr_shot_scan_wave_f();
void tr_shot_scan_wave_g();
void tr_shot_scan_wave_h();
void tr_shot_scan_wave_i();
void tr_shot_scan_large();
void tr_shot_vs_large_shots();
void tr_shot_scan_ground();

// Craft contact entries.
void tr_craft_wave_a_p1();
void tr_craft_wave_b_p1();
void tr_craft_wave_c_p1();
void tr_craft_wave_d_p1();
void tr_craft_wave_e_p1();
void tr_craft_wave_f_p1();
void tr_craft_wave_g_p1();
void tr_craft_wave_h_p1();
void tr_craft_wave_i_p1();
void tr_craft_wave_a_p2();
void tr_craft_wave_b_p2();
void tr_craft_wave_c_p2();
void tr_craft_wave_d_p2();
void tr_craft_wave_e_p2();
void tr_craft_wave_f_p2();
void tr_craft_wave_g_p2();
void tr_craft_wave_h_p2();
void tr_craft_wave_i_p2();
void tr_craft_large_shots_p1();
void tr_craft_large_p1();
void tr_craft_items_p1();
void tr_craft_ground_p1();
void tr_craft_large_shots_p2();
void tr_craft_large_p2();
void tr_craft_items_p2();
void tr_craft_ground_p2();

}  // namespace pellam
