// The game-flow routines of later subjects that the game modes call: new
// game, lives and game over (modes 1, 5, 6), stage set-up and area clear
// (modes 3, 7), the ending (mode 11), the play frame (mode 4), the pads, the
// opening and the title screen, and the introduction. Their files land with their own issues;
// flow_routines_seam.cpp holds checked stand-ins until then, over stub
// screens of the test card (../test_card_seam.h).
#pragma once
#include <cstdint>

namespace morevant {

void xr_new_game_init();      // mode 1 (and the attract's start)
void xr_mode_miss();          // mode 5
void xr_mode_miss_time_up();  // mode 6
void xr_stage_setup_mode();   // mode 3
void xr_area_clear_mode();    // mode 7
void xr_ending_mode();        // mode 11
void xr_read_pads();
void xr_read_input();         // task 0's per-frame routine
void xr_opening_sequence();
void xr_title_screen();
void xr_demo_sequence();

// What the stand-ins do, in frames: the opening's two halves (a fade-in with
// a walker's frames, a fade-out), the title screen's wait before its menu,
// and the attract's play before the stand-in player ends the demo (as the
// player's death ends one).
constexpr int kOpeningHalfFrames = 62;
constexpr int kTitleWaitFrames = 62;
constexpr int kAttractFrames = 600;

// For tests of the flow around the stand-ins: when set, the title screen's
// stand-in takes its outcome from this instead of the port's title sequence
// (0 the title timed out, 1 "game start", 2 the option screens, shown and
// the title built again), after its frames.
extern int32_t (*title_outcome_stand_in)();

}  // namespace morevant
