// The ending's scenes: the epilogue on the battle screen (phase 0), the
// scene steps (the battle screen's fade-out, a picture's set-up, the waits
// for the text and the fade) and the picture scenes of characters 0 to 7.
#pragma once
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

// Phase 0's frame: the epilogue's sub-step, then the battle screen's frame.
void ending_prescene_frame();
// Phase 1: the scenes of character c (8-11: the shared ending).
void ending_character_scenes(int32_t c);

// Battle fade-out: step a starts the fade (next scene step); step b runs the
// battle scene while it fades and, once it is over, clears the layers, moves
// to the next scene and loads the character's palette set: true then.
void battle_fade_out_a();
bool battle_fade_out_b();

// An ending object of `type`.`sub_type` at (x, y) in the effect pool, or
// null when the pool is full.
EffectObject* ending_spawn(uint8_t type, uint8_t sub_type, int16_t x, int16_t y, uint8_t param = 0,
                           uint8_t index = 0, uint8_t scroll_layer = 0);

}  // namespace galvo
