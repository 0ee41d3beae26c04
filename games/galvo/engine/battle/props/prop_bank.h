// The stage sprites' bank (bank 2): our own pictures of the stage and
// special-stage objects (prop_images.h's groups: the target and its pieces,
// the creatures, crates and items, debris, digits and labels, figures,
// small creatures, lights, decorations, posts, sparks, rising objects, the
// thrower, breakables and vases), each group's frames telling apart by a
// detail; cells past the groups are the effects' ball.
#pragma once

#include "games/galvo/engine/draw/sprite_banks.h"

namespace galvo {

// The bank (built once).
const SpriteBank& prop_bank();

// Puts it in as bank 2 unless a caller has set that bank already.
void prop_bank_install();

}  // namespace galvo
