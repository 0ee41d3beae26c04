// The built-in tile block: 8192 bytes of 4-bit planar tile graphics (256
// tiles of 32 bytes) held in the program's own data, copied over work RAM
// $7F:0000-$1FFF after the unpack table's entry 0. Tile 0 is blank (its 32
// bytes are zero); tiles 1-255 are our own: the stages' band of stone bricks
// (colours 1-5), the ground's earth (tile kGroundTile, colours 6-8) and the
// same under a strip of grass (kGroundTopTile, 9 and 10).
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint32_t kBuiltinTileBytes = 8192;
constexpr uint32_t kGroundTile = 0x20, kGroundTopTile = 0x22;

const uint8_t* builtin_tile_block();

}  // namespace morevant
