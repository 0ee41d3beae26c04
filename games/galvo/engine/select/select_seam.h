// The character select and next-opponent screens while they are not in the
// tree: each ends on its first frame with the choices as they stand (a
// game's sides keep character 0 of the new-game reset). Goes when its owner
// lands.
#pragma once
#include <cstdint>

namespace galvo {

// Raised when both choices are made.
extern uint8_t select_finished;
// The two 16-entry lists of the arcade select.
extern uint8_t arcade_select_lists[2][16];

void select_step();
void select_style1_step();
// Moves the round steps on to the versus screen (step 2).
void next_opponent_step();

}  // namespace galvo
