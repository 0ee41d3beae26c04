// The game's colours on the console: the palette banks converted into CLUTs
// (rows 480-511; bank 0 sprites at x 48, bank 1 text at x 0, bank 2 plane A
// at x 16, bank 3 plane B at x 32), their upload, and the backdrop colour.
//
// A game colour: bits 12-15 brightness I, 8-11 red, 4-7 green, 0-3 blue.
#pragma once
#include <cstdint>

namespace mira2 {

constexpr int kPaletteBanks = 4, kBankPalettes = 32, kPaletteColours = 16;

// The converted CLUTs. Colour 0 of palette 0 is a bank's upload mark: 1 once
// converted, 0 once uploaded (colour 0 is transparent in every CLUT anyway).
extern uint16_t clut_banks[kPaletteBanks][kBankPalettes][kPaletteColours];

// The CLUT x of a bank.
int32_t bank_clut_x(int32_t bank);

uint16_t colour_convert(uint16_t colour);
void palette_convert();
// Step 12 of the frame: every marked bank's 32 CLUTs to video memory.
void clut_upload();

}  // namespace mira2
