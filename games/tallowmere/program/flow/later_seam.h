// Routines of the program that later parts of the module bring: the object
// lists' runners, the credits, panels, joins, attract sequence, difficulty,
// spawn script, cameras and the other set-up routines the game flow calls.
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
void objects_run();
void objects_run_b();
void objects_run_c();
void objects_run_d();
void objects_run_e();
void objects_run_f();
void objects_run_g();
void cameras_update();
void hiscore_names_check();  // the high-score display's check of the names

// Tasks: each an entry that never returns.
void credit_task();
void panels_task();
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
// Set-up routines of a game's start and of a stage.
void game_start_setup();
void stage_tables_setup();
void players_setup();
void timers_setup();
void panels_setup();
// One scripted action of the ending's epilogue (D0 low byte = its parameter).
void epilogue_action();
// The start parameter a wireless game supplies (0-3), the same on both consoles.
int net_start_parameter();

// The seam log: the stand-ins run, in order, with the frame counter word
// (A5+0x8116) at the time, while kept.
struct SeamCall {
    std::string name;
    int frame;
};
void seam_log_keep(bool keep);
// What runs in place of the attract sequence while a test asks for it: the
// test card (test_card.h), or a task that only sleeps, as the other
// stand-in tasks do (for tests of the flow around it). `attract_stand_in_run`
// runs the one asked for and never returns, or returns at once when none is.
enum class AttractStandIn { none, test_card, idle };
void attract_stand_in(AttractStandIn which);
void attract_stand_in_run();
const std::vector<SeamCall>& seam_log();
void seam_note(const char* name);

}  // namespace tallowmere
