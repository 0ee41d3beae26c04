// The stage select screen of a game's start: with the stage-select switch
// on and a stage beyond the first reached before, the player chooses between
// the stage choice and a normal start, then picks a stage up to the highest
// reached. Runs inside the game flow's task, a frame a step.
#pragma once
#include <cstdint>

namespace mira2 {

// The chosen stage index; 0 for a normal start.
int32_t stage_select();
// The value moved by the input word's directions (axis bit 0: left 0x8000
// and right 0x2000, else up 0x1000 and down 0x4000), wrapped inside lo-hi;
// a change sounds effect 25.
int32_t menu_cursor_step(int32_t value, uint16_t input, int32_t lo, int32_t hi, int32_t axis);

}  // namespace mira2
