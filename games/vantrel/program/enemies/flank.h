// Flank planes: the one-sprite enemies of family 2. They enter at a side,
// fly a chain of step scripts, and dive at the player or roll away by where
// the player is.
//
// Their fields: motion bit 3 mirrored (came in from the left), bit 7 the low
// variant; counter 21 repeats, 22 frames left in the step, 24 the
// animation timer; `path` the script step.
#pragma once
#include <cstdint>

#include "games/vantrel/program/enemies/objects.h"

namespace vantrel {

// The family's entry from the object task: the handler of `state` & 15.
void flank_step(int row);
void flank_start(int row);
// Starts a script at its first step.
void flank_script_begin(EnemyObject& o, const uint8_t* script);
// Moves by the current step and counts it down, taking the next step's
// heading and code at its end: 1 when the script has ended (with retreat set
// the last step goes on instead).
int flank_script_step(EnemyObject& o);
// The move of a step (dy, dx; dx and the heading mirrored for a mirrored
// plane).
void flank_script_move(EnemyObject& o, const uint8_t* step);
// The dive by the distance across to the player; state 9.
void flank_dive_choose(EnemyObject& o);
// The roll by the distance across (and up or down) to the player.
void flank_roll_choose(EnemyObject& o, int distance);
// The roll's frames, a frame every two; `ended` holds the last step.
void flank_roll_animate(EnemyObject& o, int ended);

}  // namespace vantrel
