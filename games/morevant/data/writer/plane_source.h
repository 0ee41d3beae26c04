// The mode-7 stages' plane (stages 3 and 4): its 4-bit tiles (below) and the
// metatile source their set-up
// unpacks into work RAM $7F:6000 (the unpack table's entry 34: 0x2000 bytes
// from EmuMemory 0x1DE800) and builds the plane's tile map and collision maps
// from, and the data part that carries it packed: the port's per-stage set-up
// loads that part at EmuMemory 0x1DB000 on those stages, so the stream lies
// at its byte 0x3800.
//
// Every 256 x 256 block of the plane is alike (so that both lists of the
// block directory, as is and reversed, give one plane): its metatile rows
// 8-11 hold the floor metatile (kFloorBlock, flat at its top in every stage's
// attributes), the rest the empty metatile 0; so the plane has a floor 64
// pixels thick at y 0x080, 0x180, 0x280 and 0x380 across its whole width,
// the one at 0x180 under the mode-7 stages' start (stage_maps.h).
#pragma once
#include <cstdint>
#include <vector>

#include "games/morevant/data/writer/stage_maps.h"

namespace morevant::writer {

constexpr uint32_t kPlaneSourceBytes = 0x2000;                 // entry 34's length
constexpr uint32_t kPlaneBlockBytes = 0x100, kPlaneBlocks = 16;  // 16 x 16 metatiles a block
constexpr uint32_t kPlaneFloorRow = 8, kPlaneFloorRows = 4;      // metatile rows of a block
constexpr uint32_t kPlaneStreamOffset = 0x1DE800 - 0x1DB000;     // in the data part
// The floor metatile's top-left tile (the source holds tiles: metatile m is
// tile 0x20 (m div 8) + 2 (m mod 8)).
constexpr uint8_t kPlaneFloorTile = static_cast<uint8_t>(0x20 * (kFloorBlock / 8) + 2 * (kFloorBlock % 8));

// The plane's 4-bit tiles, which the mode-7 stages' title step unpacks into
// $7F:0000 before it expands them into byte pixels: stage 3 by the unpack
// table's entry 16 (0x3800 bytes from EmuMemory 0x1DB000, the part's start:
// the 256 tiles, then the 240 further rows, here zeros), stage 4 by entry 18
// (0x2000 bytes from 0x1E51C0). A tile is 32 bytes, 8 rows of 4, the left
// pixel of each pair in the low nibble. Only the floor metatile's four tiles
// have pixels: a brick pattern of colours 1-3 of the metatile's palette, no
// pixel 0, so the floor is drawn solid; the empty metatile's tiles stay 0.
constexpr uint32_t kPlaneTileBytes = 0x2000;                     // 256 tiles of 32 bytes
constexpr uint32_t kPlaneTilesEntry16 = 0x3800, kPlaneTilesEntry18 = 0x2000;  // entries' lengths
constexpr uint32_t kPlaneTilesOffset3 = 0x1DB000 - 0x1DB000;     // stage 3's stream in the part
constexpr uint32_t kPlaneTilesOffset4 = 0x1E51C0 - 0x1DB000;     // stage 4's
// The colour (1-3) of pixel (x, y) of the floor metatile's 16 x 16.
uint8_t plane_floor_pixel(uint32_t x, uint32_t y);
// The `length` bytes of an entry that unpacks the plane's tiles.
std::vector<uint8_t> plane_tiles(uint32_t length);

// The 0x2000 bytes entry 34 unpacks (the 16 blocks' 4 KB, then zeros).
std::vector<uint8_t> plane_metatile_source();
// The plane part's bytes over `bytes` (the part as the writer tags it).
void put_plane_part(std::vector<uint8_t>& bytes);

}  // namespace morevant::writer
