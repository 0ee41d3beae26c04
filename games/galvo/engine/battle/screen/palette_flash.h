// The battle engine's direct palette work: all master sets into the working
// sets, the display enable, the backdrop fill and copy, the whole picture
// moved up or down, the screen flash object (type 49, white, or red with a
// shake) and the grey-out that drains part of the fighters' palette.
#pragma once
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

// Master sets 0-8 into working sets 0-8 (the frame end uploads them once
// the dirty count is raised).
void palette_upload_all();
// flag & 0xFF to the frame swap: 0 keeps the shown picture while a screen
// is built, 1 shows frames again.
void display_enable(int32_t flag);
// Working sets 4 and 5 (the backdrop) one colour; the dirty count raised.
void palette_fill_backdrop(uint16_t colour);
void palette_copy256(uint16_t* destination, const uint16_t* source);
// The camera's y, layer 2's y and the three planes' y origins moved by d.
void picture_shift_y(int32_t d);

// Set to 2 by the red flash at its end (the continue portrait then greys).
extern uint8_t flash_phase;

// Type 49: the screen flash (sub-type 0 white, any other red with a shake).
void effect_type49();
void screen_flash_step(EffectObject* obj);

// Every eighth engine frame one step of colours 96-143 of master set 6
// toward the grey of their brightness, then master set 6 into working set 6.
void grey_out_step();
// The step's colour rule (the low bit of each component and the opaque bit
// become 0).
uint16_t grey_out_colour(uint16_t colour);

}  // namespace galvo
