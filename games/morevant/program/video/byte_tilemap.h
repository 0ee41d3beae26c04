// The byte-pixel background: its 128 x 128 tile map of one byte a tile
// (VRAM-image byte offset 0x4000 + word address, row r column c at word
// address 0x80 r + c), built from 2 x 2 metatiles (a metatile whose top-left
// tile is t covers t, t + 1, t + 0x10 and t + 0x11); the four 64 x 64
// metatile maps in work RAM $B000-$EFFF (the stage as built and three copies
// each turned a further quarter); and the byte pixels: the stage's packed
// 4-bit tiles expanded to a byte a pixel with the palette of their metatile
// (ROM 00:$DF65), converted by the port, and the further pixel bytes kept in
// work RAM $7F:A000-$F3FF.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint32_t kBlockDirectory = 0xDF21;   // ROM bank 00
constexpr uint32_t kMetatilePalettes = 0xDF65; // ROM bank 00, 0x80 bytes
constexpr uint32_t kMetatileSource = 0x6000;   // work RAM $7F
constexpr uint32_t kMetatileMaps = 0xB000;     // work RAM $7E, four of 0x1000
constexpr uint32_t kByteTileMap = 0x4000;      // VRAM-image byte offset
constexpr uint32_t kPixelBytes = 0xA000;       // work RAM $7F, to $F3FF

// The metatile number of top-left tile t.
constexpr uint8_t metatile_of_tile(uint32_t t) { return static_cast<uint8_t>(((t >> 2) & 0x38) + ((t >> 1) & 7)); }

// One write of the data port's low byte ($2118) in increment mode 0: the byte
// into the byte tile map at the word address $2116/$2117, the address + 1.
void byte_map_write(uint8_t value);

// A = byte offset into the block directory: the tile map of 16 blocks, then
// xr_build_metatile_maps; D = 0.
void xr_build_byte_tilemap();
// The tile map's even rows read back into $B000, then three quarter-turns.
void xr_build_metatile_maps();
// A = source offset from $B000, X = destination start offset from $C000.
void xr_rotate_metatile_map();
// The stage's ($028D) byte pixels, their conversion, the further pixel bytes
// and the read-back; D = 0.
void xr_build_byte_tile_pixels();

}  // namespace morevant
