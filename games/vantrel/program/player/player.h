// The player's ship: what the framework reads of it.
#pragma once
#include <cstdint>

namespace vantrel {

// Bit 0: the ship was hit (or the stage is ending); bit 1: a movement script
// runs. The enemy hit tests skip the ship while it is not 0.
extern uint8_t player_dying;

// Writes the loop marks of the loops left into the HUD's six loop cells.
void draw_loop_marks();

}  // namespace vantrel
