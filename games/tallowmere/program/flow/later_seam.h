// Routines of the program that no part of the module holds yet: the stage
// set-up's tables step, whose contents no description gives. later_seam.cpp
// holds a plain stand-in that does nothing, noted in the seam log while a
// test keeps it.
#pragma once
#include <string>
#include <vector>

namespace tallowmere {

// The stage set-up's tables step (no description gives its contents).
void stage_tables_setup();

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
