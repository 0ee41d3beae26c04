// The player's ship: what the framework and the enemies read of it: its
// position, its state at the stage end, the flag the hit tests read, the
// loops left.
#pragma once
#include <cstdint>

namespace vantrel {

// The ship's position: x from the left, y up the rotated playfield.
extern uint8_t player_x;
extern uint8_t player_y;
// Bit 0 the ship was hit (or the stage is ending), bit 1 a movement script
// runs; the enemies' hit tests skip the ship while it is not 0.
extern uint8_t player_dying;
// 0 normal play; 1-5 the stage end (begins, approach, wait, landing, landed).
extern uint8_t end_state;
// A byte the input changes every frame; the enemies take it as a random part.
extern uint8_t mix_byte;
// Loops still available, shown as marks on the HUD.
extern uint8_t loops_left;

// Writes the loop marks of loops_left into the HUD's six loop cells.
void draw_loop_marks();

}  // namespace vantrel
