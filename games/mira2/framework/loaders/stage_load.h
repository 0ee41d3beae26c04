// A stage's graphics and maps: its PCG file of the current display mode into
// pages 6-15 and 22-24, the first 61584 bytes of its S_STAGE file (our stage
// lists, objects/world/stage_lists.h), and, but for stage 8, which keeps the maps of the stage before it,
// its plane maps:
//   "STAGE%d/SCR2_%d.MAP"  plane A (16 x 16 cells): columns of 48 cells,
//                          192 bytes a column
//   "STAGE%d/SCR3_%d.MAP"  plane B (32 x 32 cells): columns of 24 cells,
//                          96 bytes a column
// a cell being a 16-bit tile word and a 16-bit attribute word (palette in
// bits 0-4, the rest the map collision's).
//
// Every file is taken whole or not at all: a file larger than its buffer, a
// short read or a damaged PCG file is named on standard error and leaves the
// video memory or the map it would have replaced as it was.
#pragma once
#include <cstdint>

namespace mira2 {

constexpr uint8_t kNoStage = 20;
constexpr uint32_t kScratchBytes = 1u << 20;
constexpr uint32_t kPlaneAMapBytes = 104448;
constexpr uint32_t kPlaneBMapBytes = 71680;
constexpr uint32_t kStageInfoBytes = 61584;

// The loaded stage (kNoStage, 20, at start: none) and the current display
// mode (0-2).
extern uint8_t loaded_stage;
extern uint8_t current_display_mode;

// The scratch file buffer and the two plane maps (the map streaming copies
// their columns into the planes' cell windows).
extern uint8_t scratch_buffer[kScratchBytes];
extern uint8_t plane_a_map[kPlaneAMapBytes];
extern uint8_t plane_b_map[kPlaneBMapBytes];

// Loads stage n's graphics and maps (0 is taken as 1); nothing happens when
// n is the loaded stage. The busy flag is set meanwhile, and the wireless
// play is told of the load.
void stage_load(int32_t stage);

}  // namespace mira2
