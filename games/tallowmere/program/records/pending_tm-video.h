// The text and tile writers the high-score screens draw with, built on
// another branch; the stand-ins here let this tree build until they are
// merged (they draw nothing).
#pragma once

namespace tallowmere {

// D0 = character code, D1 = position, D2 = attribute, A4 = row start.
void char2x2_put();
// D0 = tile, D2 = attribute, A4 = the cell: the four cells of a 2x2 tile.
void tile2x2_put();
// D0 = first tile, D1 = attribute, D4 = attribute of the last cell, A4 = the cell.
void block3x4_put();
// A4 = a word-text record: 1x1 and 2x2 cells on text plane 1.
void words_draw();
void words2x2_draw();
// D0 = block, A1 = map position.
void scroll2_map_block_put();

}  // namespace tallowmere
