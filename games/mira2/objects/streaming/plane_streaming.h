// The scroll planes' streaming: plane A (the playfield, 16 x 16 cells) from
// the stage's SCR2 map and plane B (the background, 32 x 32 cells) from its
// SCR3 map, copied a map column at a time into the planes' cell windows
// (framework/frame/planes.h) as the scroll positions cross column
// boundaries, and refilled whole at a stage start.
//
// The windows hold 64 columns each: plane A 1024 pixels wide, its column of
// map x at ((x + 64) / 16) mod 64, three 16-row strips of a map column at
// strips 0-2; plane B 2048 pixels wide, its column of x at ((x + 64) / 32) mod
// 64, three 8-row strips. A map column is 192 bytes (plane A: three 64-byte
// pieces, one a strip) or 96 bytes (plane B: three of 32).
#pragma once
#include <cstdint>

#include "games/mira2/framework/state/world_words.h"

namespace mira2 {

constexpr uint32_t kMapAColumnBytes = 192;
constexpr uint32_t kMapBColumnBytes = 96;
// planes_select_maps: the second plane-A map of the first stage, and the
// opening's plane-B map, start this far into their files.
constexpr uint32_t kMapASecondImage = 0x4800;
constexpr uint32_t kMapBOpeningImage = 0x1200;
// Stage index 3's background stops after 95 columns.
constexpr uint32_t kStage3LastColumn = 9120;

// The maps of the stage being played: n = stage_number + 1, or 0 in the
// opening (stage 0 with no game running); plane A from the second map when
// n is 1, plane B from the opening's when n is 0; then planes_refill.
void planes_select_maps();
// Clears both stream locks and copies the 26 plane-A columns from scroll_a_x
// on (16 pixels apart) and the 13 plane-B columns from scroll_b_x on (32).
void planes_refill();

// Each frame (from world_frame_begin): a column copied when the plane's
// scroll x crossed a column boundary, ahead of the screen when the plane
// moves right or stands (plane A 400 pixels on, plane B 384), at the scroll
// position when it moves left (plane A only while map_a_left_lock is clear).
// Nothing while the plane's stream lock is set.
void map_a_stream();
void map_b_stream();

// Copies the map column of map x into its place in the window and marks the
// plane for redraw. Plane A's column comes from map_a_image + (x AND 0xFFF0)
// x 12; plane B's from map_b_image + (x / 32) x 96 (stage index 3: at most
// 9120), or, with bg_tiled set, from the 256-pixel block the table names for
// x / 256. A column that lies past the loaded map's end (or before the image
// start) is copied as empty cells.
void map_a_copy_column(int16_t x);
void map_b_copy_column(int16_t x);

// The tiled background's block table of the fifth stage (stage index 4).
extern const BgBlockTable stage4_bg_blocks;

}  // namespace mira2
