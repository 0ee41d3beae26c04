// The 2x2 block writer the stage routines and the ground objects draw with.
#pragma once

namespace pellam {

// Writes one 2x2 block whose lower-left cell is y (a cell of the tile codes):
// the codes at u[0..3] go to y, y - 32 (above), y + 1 and y - 31, the colours
// at u[4..7] to the same cells of the tile colours.
void tr_ground_put_block();

}  // namespace pellam
