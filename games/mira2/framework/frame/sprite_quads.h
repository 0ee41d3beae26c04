// The sprite quads: the current sprite list's blocks of 16 x 16 tiles cut into
// one textured quad a tile (at most 600 a frame), the tiles taken from the
// sprite-tile cache.
#pragma once
#include <cstdint>

namespace mira2 {

// Mode 2: the stage's x along the screen's x at 1 : 1.
void sprite_quads_build();
// Modes 0 and 1: the stage's x up the screen, squeezed to 5/8 or 3/4.
void sprite_quads_build_rotated();

}  // namespace mira2
