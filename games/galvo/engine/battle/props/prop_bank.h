// The stage sprites' tile bank (tile bank 2, which the stage objects are
// drawn from tile by tile): our own pictures of the stage and special-stage
// objects (prop_images.h's groups: the target and its pieces, the creatures,
// crates and items, debris, digits and labels, figures, small creatures,
// lights, decorations, posts, sparks, rising objects, the thrower,
// breakables and vases), each group's frames told apart by a detail, on
// texture pages of their own.
#pragma once

#include "games/galvo/engine/drawers/tile_banks.h"

namespace galvo {

// The bank (built once): one item an image, 0 to kPropImages - 1.
const TileBank& prop_bank();
// The texture pages its tiles take.
int prop_bank_pages();

// Puts it in as tile bank 2 unless a caller has set another bank there, and
// uploads its pages.
void prop_bank_install();

}  // namespace galvo
