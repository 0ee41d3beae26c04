// The game's colour table as the CLUT rows of video memory: the fixed-colour
// addition or subtraction applied per palette, colour 0 of a palette left
// transparent, a colour that converts to 0 kept as opaque black (0x8000).
//
// CLUTs: 16-colour rows at column 768, rows 480-495 (480-487 BG palettes 0-7,
// 488-495 sprite palettes 0-7); BG3's 4-colour palettes spread to 16 entries
// at column 784, rows 480-487; the 256-colour mode-7 CLUT at (768, 496).
#pragma once
#include <cstdint>

namespace morevant {

// 16 rows of 32 colour words: entries 0-15 the row's 16-colour palette,
// entries 16-31 of rows 0-7 a BG3 palette.
struct ClutStaging {
    uint16_t rows[16][32];
};
extern ClutStaging clut_staging;

void convert_palettes();

// One colour (15-bit BGR) with the fixed-colour levels added or subtracted
// (component - level, or 0 below 8).
uint16_t colour_math(uint16_t colour, bool subtract, uint8_t red, uint8_t green, uint8_t blue);

}  // namespace morevant
