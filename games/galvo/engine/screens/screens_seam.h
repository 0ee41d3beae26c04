// The screens between fights while they are not in the tree (round end,
// versus, match end, continue, all clear): each ends on its first frame.
// Goes when its owner lands.
#pragma once
#include <cstdint>

namespace galvo {

// Raised when the versus screen ends.
extern uint8_t versus_finished;

// The versus screen, before every match's first round: the match's rounds
// start again (`match_rounds_clear`).
void versus_screen_step();
// Both sides' rounds won, the rounds played, the final-round and
// draw-timeout flags back to 0.
void match_rounds_clear();
// The round end: on to the match progress (round step 7).
void round_end_step();
// The match end: the next match on the same stage (round step 0).
void match_end_step();
// The continue screen and the all clear: the continue is not taken, and the
// game goes to game over (phase 5), from where the title menu's road starts
// again.
void continue_screen_step();
void all_clear_step();

}  // namespace galvo
