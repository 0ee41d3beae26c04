// The screens the fight task runs between the fighting: the round end
// (round step 6), the versus screen (round step 2), the match end (round step
// 9), the continue screen of screen style 1 (phase 4) and the all clear's
// entry to the ending (phase 3). Each a table of routines by the flow's
// sub-step and detail, one frame's work a call.
#pragma once
#include <cstdint>

namespace galvo {

// The round end: the status display, then the special-stage table or the
// normal one (with the slow motion stepped); one round frame and the scene
// unless skipped.
void round_end_step();
// The versus screen before a match's first round (style 0 or 1 by the
// screen-style option); raises `versus_finished` when it ends, where the
// fight task's round step goes on to the round intro.
void versus_screen_step();
extern uint8_t versus_finished;
// Both sides' rounds won, the rounds played, the final-round and
// draw-timeout flags back to 0: the match's rounds start again (the versus
// screen's first frame).
void match_rounds_clear();
// The match end: the run's next stage (or the all clear), then by screen
// style the winner screen or the next match.
void match_end_step();
// The continue screen of screen style 1.
void continue_style1_step();
// The continue screen of screen style 0 (continue_style0.cpp).
void continue_screen_step();
// The all clear: on its first frame the clear marks, the events and the
// ending's start; every frame the ending.
void all_clear_step();

// Raises the quote flag and takes the winner's quote from the 12 x 8 table
// (the winner's row, the low three bits of a random number); the select's
// step byte 0; a mirror match of character 5 takes the two ids 118 and 117
// for 0x5e and 0x5d.
void win_quote_pick();
extern const uint8_t kWinQuotes[12][8];

// The continuing side of the continue screens.
extern uint8_t continuing_side;
// Raised by the all clear's first frame (the ending has begun).
extern uint8_t ending_started;

// The three clear marks into 16-bit words 21, 22 and 23 of `edition`'s
// stored option block (and the current one while that edition runs).
void clear_marks_store(int edition);

}  // namespace galvo
