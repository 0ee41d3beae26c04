// The block map of a stage and the tile fetches of the map streaming. A
// stage's background is a map of 256 x 256-pixel blocks; a block is a table
// of 8 x 8 chunk words (32 x 32 pixels), a chunk 2 x 2 metatile words (16 x
// 16), a metatile 2 x 2 tile words (8 x 8, the console's tile-map entries).
// Each word OR 0x8000 addresses the next table in the bank the layer record
// names.
//
// The block map (work RAM $F6C0-$FFFF, 32 words a block row): the row before
// $F700 always empty (0x8000); 36 block rows from $F700. It is built at stage
// start from the stage's section list in ROM bank 03 (the word at $03:8000 +
// 2 x stage: a count byte, then a word pointer per section; a section is a
// header word, columns - 1 and rows - 1, then its block numbers row by row),
// section k written 12 block rows after section k - 1. The first section's
// header gives the camera's right and lower limits ($19E6, $19E8).
//
// The build is bounded to the map: at most 3 sections, each cut to 32 block
// columns and 12 block rows (the blocks past them are skipped), a count of 0
// builds none. A fetch reads the block map only inside $F6C0-$FFFF (an offset
// outside it finds the empty block), keeps its buffer index inside the
// 64-word buffer whatever the masks' high bytes hold, fetches at most 64
// tiles, and writes the layer-1 mirror only inside $B000-$EFFF.
//
// Layer 1's tiles are also copied into a mirror of its tile map (work RAM
// $B000-$EFFF: eight screens of 32 x 32 tile words, 1024 x 512 pixels).
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint32_t kBlockMapFirst = 0xF6C0, kBlockMap = 0xF700, kBlockMapEnd = 0x10000;
constexpr uint32_t kEmptyBlock = 0x8000;
constexpr uint32_t kMapRightLimit = 0x19E6, kMapLowerLimit = 0x19E8;
constexpr uint8_t kSectionBank = 0x03;
constexpr uint32_t kSectionLists = 0x8000;
constexpr uint32_t kSectionRows = 12, kSectionColumns = 32, kSectionsMax = 3;
constexpr uint32_t kSectionStride = 0x300;
constexpr uint32_t kMirror = 0xB000, kMirrorEnd = 0xF000;
constexpr uint32_t kMirrorPairs = 0xB8D2;  // ROM 00: two words, the mirror offset of a screen pair

// The block map cleared and built from the stage's sections; $19E6/$19E8.
void xr_block_map_build();
// Y = direction (1 at stage start), D = layer record: the column under the
// edge of byte $00:B801 + Y into the column buffer; +$51, +$50.
void xr_map_fetch_column();
// Y = direction: the row under the edge of byte $00:B803 + Y into the row
// buffer; +$D4, +$D3.
void xr_map_fetch_row();
void xr_map_fetch_row_far();
// X = mirror byte offset, D = layer record + $D3: the row buffer into the
// layer-1 mirror screens of handler q (table A for stage 0, B for the others).
void xr_map_mirror_row(int table, int q);

// The block-map word at a block offset, the empty block outside the map.
uint16_t block_map_word(uint32_t offset);

}  // namespace morevant
