// The tile-by-tile drawer: stage and screen objects whose images lie in the
// tile banks, drawn tile by tile from their texture pages.
#pragma once

#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

// Draws the object from its tile bank item `image` into slot `ot_layer`.
void cell_draw_tiles(EffectObject* obj);

// The object type whose quads are kept inside a window of the screen, and
// the stage object whose item palette is mended once.
constexpr uint8_t kClippedTileType = 161;
constexpr uint8_t kPaletteFixType = 37;
constexpr uint8_t kPaletteFixSubType = 13;

}  // namespace galvo
