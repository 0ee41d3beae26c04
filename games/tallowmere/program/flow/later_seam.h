// Routines of the program that later parts of the module bring: the players'
// special attacks and the other set-up routines the game flow calls. Until
// they land, later_seam.cpp holds plain stand-ins that do nothing. Each
// stand-in is noted in the seam log while a test keeps it.
#pragma once
#include <string>
#include <vector>

namespace tallowmere {

// The players' special attacks (A0 = the player record; registers as the
// object lists take them).
void special_attack_spawn();

// Set-up routines of a game's start and of a stage.
void game_start_setup();
void stage_tables_setup();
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
