// The ground objects: 2x2 blocks of tiles in the tile layer (ground_objects,
// twenty 10-byte records), class 0 tally bonuses, class 1 two-stage bonuses
// and class 2 walls. New blocks go into the incoming tile column as it is
// prepared; blocks in view are written into the tile layer directly.
#pragma once
#include <cstdint>

#include "games/pellam/program/stage/ground_blocks.h"

namespace pellam {

// Once a frame: every record with non-zero flags and a class below 3 runs
// its class's step (b = the step).
void tr_ground_frame();
// After a full-screen map draw: every record with flags bit 2 set and lying
// inside the view (world X below camera_x + 256) is drawn again.
void tr_ground_redraw();

// The record in x: y = its block's lower-left cell in the tile codes.
void tr_ground_cell();
// tr_ground_cell, then the 8-byte pattern at u into that block.
void tr_ground_draw_pattern();
// The record in x is freed (flags 0) when the low byte of its screen X is
// 0..4; carry set when it was.
void tr_ground_view_check();
// One step of the wall script of the record in x.
void tr_ground_script_step();

// The 8-byte pattern k of bank 1 (k -12..43) or bank 2 (k -12..7); null for
// a pattern outside the bank.
const uint8_t* ground_pattern1(int k);
const uint8_t* ground_pattern2(int k);

// The two-stage bonus's animation: frames {duration, flags}, then the end
// mark; the pattern of each frame and the final pattern.
constexpr int kTwoStageFrames = 6;
extern const uint8_t two_stage_frames[kTwoStageFrames + 1][2];
extern const uint8_t two_stage_patterns[kTwoStageFrames][8];
extern const uint8_t two_stage_final[8];

// The colours of an intact wall, by (low byte of frame_count AND 0x0C) / 4.
extern const uint8_t wall_colour_cycle[4];

}  // namespace pellam
