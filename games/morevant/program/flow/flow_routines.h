// The game-flow routines of later subjects that the game modes call: new
// game, lives and game over (modes 1, 5, 6), stage set-up and area clear
// (modes 3, 7), the play frame (mode 4), the pads, the
// opening and the title screen, the game-over screen, the stage-name screen
// (mode 2) and the introduction. Their files land with their own issues;
// flow_routines_seam.cpp holds checked stand-ins until then, over stub
// screens of the test card (../test_card_seam.h).
#pragma once
#include <cstdint>

#include "games/morevant/program/flow/new_game_lives.h"
#include "games/morevant/program/flow/pads_and_demo.h"
#include "games/morevant/program/flow/stage_setup_area_clear.h"

namespace morevant {

void xr_logo_screen_entry();  // mode 2
// The game's pause path in play (outside a demo): START opens the earlier
// edition's in-game menu, which the player closes. Task 0's per-frame
// routine runs it after the input service.
void pause_path();
// The attract demo's end stand-in: task 0's per-frame routine runs it after
// the input service; it ends an attract demo after kAttractFrames of play.
void attract_demo_end();
void xr_opening_sequence();
void xr_title_screen();
void xr_game_over_screen();
// The time-up and continue screens and the restart stage's choice. The
// continue screen's stand-in reports the choice a test gives (0: none; else
// $1FB3 takes it and a credit is taken), then $1FB4 = 1; the restart's
// stand-in keeps the stage.
void xr_time_up_screen();
void xr_continue_screen();
void xr_restart_stage_select();
extern uint8_t continue_choice_stand_in;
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
// Frames an attract demo has played (the pads' stand-in ends it at
// kAttractFrames).
extern int32_t attract_frames_played;

}  // namespace morevant
