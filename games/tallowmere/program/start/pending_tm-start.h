// Routines of other parts of the module that the start, join and class-select
// code calls, with the least stand-ins until those parts land (the attract
// sequence, the status panels and the stage timer).
#pragma once
#include <cstdint>

namespace tallowmere {

// The attract sequence: all steps of leaving it, and its clean-up (the
// typewriter ended, the controller record and the camera words cleared, the
// text layers and scroll state cleared, the title arrangement).
void attract_leave();
void attract_leave_cleanup();
// The opening's first-time flag of the attract sequence (a module word).
extern int32_t attract_first_time;

// The player placement: A0 = record; X and depth set to a free cell near the
// camera.
void obj_place_free();

// The stage timer's reset at a game start (+0 and +1 of the timer record).
void stage_timer_reset();
// The status panels' two-player frame text list (a word-text record).
const uint16_t* panel_two_player_frame();

}  // namespace tallowmere
