// Routines of the program that later parts of the module bring: the players'
// runners, the credits, panels, joins, attract sequence, difficulty, spawn
// script and the other set-up routines the game flow calls.
// Until they land, later_seam.cpp holds plain stand-ins: the runners and
// set-ups do nothing, the tasks sleep (the attract task shows the test card,
// test_card.h), the class selection goes straight on to play. Each stand-in is
// noted in the seam log while a test keeps it.
#pragma once
#include <string>
#include <vector>

namespace tallowmere {

// Object lists (translated routines, no arguments).
void players_run();
void player_attachments_run();
void player_attacks_run();
void hiscore_names_check();  // the high-score display's check of the names
// Spawners of lists E, F and G that the shared services call. Until the lists
// land each takes a slot of its list and writes the type word, the position
// words (X +10, height +14, depth +18) and its parameter byte +54 (the hit
// spark's +45); nothing when the list is full.
void spawn_e_type12();   // D0 X, D1 height, D3 depth, D4 parameter
void spawn_f_type212();  // D0-D2 position, D3 parameter
void spawn_g_type0();    // D0-D2 position, D3 kind, D4
void spawn_g_type4();    // D0-D2 position, D3 kind

// Tasks: each an entry that never returns.
void credit_task();
void panels_task();
void attract_task();
void player_join_task();

// The vertical blank's coin step, the difficulty, the spawn script.
void coin_input_step();
void difficulty_setup();
void difficulty_tick();
void spawn_script_step();
// The play frame's check of the players at the stage's end.
void stage_end_check();
// The class selection (game mode 8) and the stage end (mode 16), the ending (24).
void class_select_step();
void stage_end_mode();
void ending_dispatch();
// Set-up routines of a game's start and of a stage.
void game_start_setup();
void stage_tables_setup();
void players_setup();
void timers_setup();
void panels_setup();
// The word of the title and attract flow that a restart clears.
void attract_flow_word_clear();
// The start parameter a wireless game supplies (0-3), the same on both consoles.
int net_start_parameter();

// The seam log: the stand-ins run, in order, with the frame counter word
// (A5+0x8116) at the time, while kept.
struct SeamCall {
    std::string name;
    int frame;
};
void seam_log_keep(bool keep);
// Whether the attract task's stand-in shows the test card (on) or only
// sleeps, as the other stand-in tasks do (for tests of the flow around it).
void attract_test_card_show(bool show);
const std::vector<SeamCall>& seam_log();
void seam_note(const char* name);

}  // namespace tallowmere
