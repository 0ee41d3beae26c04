// What the tile maps of the playfield and the background hold for a stage
// cell, by the layouts of the camera's and the background's descriptions:
// the stage block's entry plus the layer's tile base, at the cell's place.
#pragma once
#include <cstdint>

#include "games/tallowmere/data/map_blocks.h"
#include "games/tallowmere/data/stage_maps.h"
#include "games/tallowmere/program/machine/m68k_machine.h"

namespace tallowmere {

// The playfield (16-pixel cells): block (c >> 4) - 18 (r >> 4) of the list,
// entry byte 64 (c & 15) + 60 - 4 (r & 15), tile-map byte 0x3000 - 0x1000 ((r
// >> 4) & 3) + 64 (c & 63) + 60 - 4 (r & 15); the entry + 0x4800.
inline uint32_t playfield_expected(int stage, int c, int r) {
    const int n = playfield_block_at(stage, (c >> 4) - 18 * (r >> 4));
    const uint32_t* block = n >= 0 ? scroll2_block(n) : nullptr;
    return (block != nullptr ? block[(64 * (c & 15) + 60 - 4 * (r & 15)) / 4] : 0) + 0x4800;
}
inline uint32_t playfield_place(int c, int r) {
    return kImageScroll2Map + 0x3000 - 0x1000 * ((r >> 4) & 3) + 64 * (c & 63) + 60 - 4 * (r & 15);
}
// The background (32-pixel cells): block (c >> 3) - 17 (r >> 3), entry byte
// 32 (c & 7) + 28 - 4 (r & 7), tile-map byte 0x3800 - 0x800 ((r >> 3) & 7) + 32
// (c & 63) + 28 - 4 (r & 7); the entry + 0x1B00.
inline uint32_t background_expected(int stage, int c, int r) {
    const int n = background_block_at(stage, (c >> 3) - 17 * (r >> 3));
    const uint32_t* block = n >= 0 ? scroll3_block(n) : nullptr;
    return (block != nullptr ? block[(32 * (c & 7) + 28 - 4 * (r & 7)) / 4] : 0) + 0x1B00;
}
inline uint32_t background_place(int c, int r) {
    return kImageScroll3Map + 0x3800 - 0x800 * ((r >> 3) & 7) + 32 * (c & 63) + 28 - 4 * (r & 7);
}

}  // namespace tallowmere
