// Map and collision probes: the collision attribute (the stage parameter
// table $F000, by block number) of the 16 x 16 block under a point of the
// background, in tile-map mode (the map $B000-$EFFF: 4 x 2 screens of 32 x 32
// entries, a block read through its top-left tile's entry, a flipped block
// through its top-right one) or block-map mode (a byte a block, 64 x 64, from
// $B000 + the word $1F8D; the direct-page word $53 non-zero); solid tests,
// landing on the surface, the ground under a point and an object's probe
// points from its table (ROM bank 00, the stored form at +0x13: address XOR
// 0x8000; 4-byte entries of dx, dy). The lookups count blocks of the stage's
// two ranges ($0324/$0325 into the direct-page byte $3E, $0326/$0327 into
// $14E9).
//
// The point is the direct-page words $20 (x) and $22 (y); the surface found
// is $24; results are A, X, Z (ground: Z clear when found) and C (solid: C
// set). Attributes: 0 empty, 1 full, (a AND 0x70) = 0x70 flat at (a AND 15)
// below the block's top, others a slope of (a AND 15) - (xin >> (a >> 4)).
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint32_t kBackgroundMap = 0xB000;     // work RAM $7E
constexpr uint32_t kBlockAttributes = 0xF000;
constexpr uint32_t kRange1 = 0x0324, kRange2 = 0x0326;  // start byte, length byte
constexpr uint32_t kRange2Count = 0x14E9;
constexpr uint32_t kProbePlayerX = 0x14BE;      // word
constexpr uint32_t kFallLanding = 0x1F32;       // 0: on two points
constexpr uint32_t kBlockMapBase = 0x1F8D;      // word
constexpr uint32_t kMapMode = 0x53;             // direct-page word
constexpr uint32_t kRange1Count = 0x3E;         // direct-page byte
constexpr uint32_t kLastBlock = 0x3F;           // direct-page byte

// The caller's host stack pointer, kept while a lookup runs (the lookups of
// the solid test, the landing, the ground search and the fall run as if on the
// machine's idle stack: they never wait, so they run where they are called).
extern uintptr_t map_lookup_saved_stack;

// The lookups.
void xr_map_lookup();
void xr_map_lookup_alt_entry();
void xr_map_lookup_tile();       // A = entry byte offset from $B000
void xr_map_lookup_block_map();  // point in $20, $24
void xr_map_surface_in_block();  // A, X = a lookup's result
void xr_map_surface_or_above();  // A, X = a lookup's result

// The tests at the point $20, $22.
void xr_map_probe_solid();
void xr_map_land();
void xr_map_find_ground();

// The current object's probe points and tests.
void xr_obj_probe_point();
void xr_obj_probe_point_entry();
void xr_obj_probe_point_mirror();
void xr_obj_probe_point_mirror_entry();
void xr_obj_map_probe();
void xr_obj_map_adjust_y();
void xr_obj_map_probe_pair();
void xr_obj_fall_to_ground();
void xr_obj_map_probe_position();
void xr_obj_map_probe_at_index();            // X = a probe entry's byte offset
void xr_obj_map_probe_facing();              // X = index
void xr_obj_map_probe_player_column();       // X = index
void xr_obj_map_probe_player_column_back();  // X = index
void xr_map_probe_player_offset();           // A = x offset, X = index
void xr_obj_map_ground_distance();

}  // namespace morevant
