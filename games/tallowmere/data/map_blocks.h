// Stage map blocks for the scroll layers: layer 2 blocks of 16 x 16 cells
// (1 KB), layer 3 blocks of 8 x 8 (256 bytes), each cell a code and an
// attribute word before the layer's code offset is added. The program's own
// stage blocks come with its data; these are a small set of our own.
#pragma once
#include <cstdint>

namespace tallowmere {

constexpr int32_t kScroll2Blocks = 8, kScroll3Blocks = 8;

// Block n of the layer, or null past the last.
const uint32_t* scroll2_block(int32_t n);  // 256 cells
const uint32_t* scroll3_block(int32_t n);  // 64 cells

}  // namespace tallowmere
