// Stage map blocks for the scroll layers: layer 2 blocks of 16 x 16 cells
// (1 KB), layer 3 blocks of 8 x 8 (256 bytes), each cell a code and an
// attribute word before the layer's code offset is added. The program's own
// stage blocks come with its data; these are a small set of our own.
#pragma once
#include <cstdint>

namespace tallowmere {

constexpr int32_t kScroll2Blocks = 8, kScroll3Blocks = 8;
// Layer 3's blocks of the boss drawn by the background layers: the nine
// poses' pictures, blocks 134 to 161.
constexpr int32_t kLayerBossFirstBlock = 134, kLayerBossBlocks = 28;
// Layer 3's blocks of stage 7's arena wall, which its arena event puts up:
// blocks 128 to 133.
constexpr int32_t kArenaFirstBlock = 128, kArenaBlocks = 6;
// Layer 2's blocks of the class-select screen, side by side across the map's
// last 16 rows: blocks 9 and 10.
constexpr int32_t kClassSelectFirstBlock = 9, kClassSelectBlocks = 2;

// Block n of the layer, or null where we have none.
const uint32_t* scroll2_block(int32_t n);  // 256 cells
const uint32_t* scroll3_block(int32_t n);  // 64 cells

// The two colour sets of palette line 100 the layer boss shows: the normal
// one and the flash after a blow (16 colour words each).
extern const uint16_t kLayerBossColours[2][16];

}  // namespace tallowmere
