// Helpers on a palette holder (entries of 32-bit colours, red lowest, alpha
// highest): loading it as the engine's colour table, and three colour changes
// made in place.
#pragma once
#include <cstdint>

#include "shell/platform/util/palette_holder.h"

// Colour-table mode = the holder's format (shift 0, mask 255, offset 0), then
// count / 8 blocks; nothing for a holder without entries.
void palette_load_clut(const CPaletteHolder& holder);
// Every entry's colour channels become 0.3 R + 0.59 G + 0.11 B (cut to an
// integer); alpha is kept.
void palette_to_grey(CPaletteHolder& holder);
// Adds to the channels, clamped to 0-255.
void palette_add_rgb(CPaletteHolder& holder, int32_t dr, int32_t dg, int32_t db);
// Turns every entry's hue by `degrees` (HSV, sectors of 60 degrees), keeping
// its largest and smallest channel values.
void palette_shift_hue(CPaletteHolder& holder, float degrees);

// The same on bare entries.
void palette_to_grey(uint32_t* entries, int32_t count);
void palette_add_rgb(uint32_t* entries, int32_t count, int32_t dr, int32_t dg, int32_t db);
void palette_shift_hue(uint32_t* entries, int32_t count, float degrees);
