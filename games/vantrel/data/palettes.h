// The game's built-in palettes (ours): the seven 256-colour palettes the
// first pass uploads to colour-table rows 480-486, and the four pairs of
// scroll-tile palettes the palette selector chooses between. Colours are the
// console's 15-bit form (red in bits 0-4, green 5-9, blue 10-14); 0 is
// transparent and 0x8000 opaque black. Each 256-colour palette is 16
// palettes of 16 colours, chosen by the low bits of a cell's or a sprite's
// attribute. The pictures of the test disc (data/writer/) paint with the
// colour numbers described here.
//
// - row 480, text: palette p draws colour 1 in the p-th text colour, colour 2
//   in its darker shade and colour 3 opaque black (the glyphs' outline).
// - rows 481-483: grey ramps (no layer reads them).
// - rows 484, 485: the first palette of pairs 0 and 1.
// - row 486, sprites: palette p is a ramp of the p-th sprite hue, colours 1
//   (darkest) to 15 (brightest).
// - pairs: pair 0 green land, 1 blue sea, 2 brown earth, 3 grey stone; in each
//   palette, palette k of its 16 is the pair's ramp shifted by k.
#pragma once
#include <cstdint>

namespace vantrel {

constexpr int kPaletteColours = 256;

// Palette i (0-6) of rows 480-486.
const uint16_t* builtin_palette(int i);
// Half 0 (row 484) or 1 (row 485) of pair 0-3.
const uint16_t* palette_pair(int pair, int half);

// The 15-bit colour of 5-bit red, green and blue, opaque.
constexpr uint16_t rgb15(int r, int g, int b) {
    return static_cast<uint16_t>(0x8000 | (r & 31) | (g & 31) << 5 | (b & 31) << 10);
}

}  // namespace vantrel
