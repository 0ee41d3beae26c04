// The stage graphics file "STAGE%d/PCG%d_%d.SLD" (stage, stage, display mode
// + 1): int32 N16 and N16 SLD blocks of 16 x 16 tiles; padding to a multiple
// of 4 bytes from the file's start; int32 N32 and N32 SLD blocks of the
// 32 x 32 tiles, four a tile (its rows 0-7, 8-15, 16-23, 24-31).
//
// The 16 x 16 tiles go to pages 6-15 (at most 2560), tile k at
// x = 384 + 64 (k / 256) + 4 (k mod 16), y = 16 ((k / 16) mod 16); the
// 32 x 32 tiles to pages 22-24 (at most 192), tile k at
// x = 384 + 64 (k / 64) + 8 (k mod 8), y = 256 + 32 ((k / 8) mod 8).
#pragma once
#include <cstdint>

namespace mira2 {

constexpr int32_t kStageSmallTiles = 2560;
constexpr int32_t kStageLargeTiles = 192;

// The stage staging area: 256 blocks of 128 bytes, a ring for the blocks.
constexpr int32_t kStagingBlocks = 256;
extern uint16_t stage_staging[kStagingBlocks][64];

// Unpacks the block at source into staging block (block mod 256) and gives
// the position after it; null when the block is damaged (sld_unpack).
const uint8_t* sld_decode_block(const uint8_t* source, const uint8_t* end, int32_t block);

// Checks a PCG file: null when every block it counts unpacks inside it, else
// what is wrong (a negative count, a count of 32 x 32 blocks that is not a
// multiple of four, a damaged block, the file ending early). Blocks past the
// 2560 small tiles are walked, since the second section follows them; blocks
// past the 192 large tiles are not read.
const char* pcg_check(const uint8_t* file, uint32_t size);

// Uploads the tiles of a checked PCG file to their places.
void pcg_upload(const uint8_t* file, uint32_t size);

}  // namespace mira2
