// The stages' block lists: for every stage, the map block under each block
// position of the playfield layer (blocks of 16 x 16 cells of 16 pixels, 18
// to a block row) and of the background layer (8 x 8 cells of 32 pixels, 17
// to a row). A position is the index (column >> shift) - per_row x (row >>
// shift): higher rows lie at lower indices. The program's own lists come with
// its data; these are a small set of our own over the blocks of map_blocks.h.
#pragma once
#include <cstdint>

namespace tallowmere {

constexpr int32_t kStageCount = 16;
constexpr int32_t kPlayfieldBlocksPerRow = 18;
constexpr int32_t kBackgroundBlocksPerRow = 17;
// Block rows -kBlockRowsBelow to kBlockRowsAbove are held (row 0 holds
// heights 0 to 255 of the playfield, 0 to 255 of the background).
constexpr int32_t kBlockRowsAbove = 4, kBlockRowsBelow = 3;

// The block number at `index` of the stage's list, or -1 where the list holds
// nothing (a stage past 15, an index outside the rows held).
int32_t playfield_block_at(int32_t stage, int32_t index);
int32_t background_block_at(int32_t stage, int32_t index);

}  // namespace tallowmere
