// The built-in tile block: 8192 bytes of 4-bit planar tile graphics (256
// tiles of 32 bytes) held in the program's own data, copied over work RAM
// $7F:0000-$1FFF after the unpack table's entry 0. Tile 0 is blank (its 32
// bytes are zero); tiles 1-255 are our own patterns: a one-pixel frame in
// colour (t mod 15) + 1 around a cross of the tile's four low bits.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint32_t kBuiltinTileBytes = 8192;

const uint8_t* builtin_tile_block();

}  // namespace morevant
