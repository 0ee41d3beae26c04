// The playfield camera (record A5+0x9280): it follows the players within the
// current stage's limits, runs the stages' scrolling modes, shakes when an
// object asks for it and streams the stage map into the playfield layer's
// tile map. The framework runs `camera_run` once a play frame after the
// object lists (camera_records.h), the background layer right after it.
#pragma once
#include <cstdint>

#include "games/tallowmere/program/camera/camera_records.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"

namespace tallowmere {

// Fields of the camera record beyond those of camera_records.h (the streamer's
// are in tile_streamer.h).
namespace cam {
constexpr uint16_t kShakeAt = 20;      // word: position a shake swings about
constexpr uint16_t kVy = 24, kAy = 26;  // words: the bobbing motion
constexpr uint16_t kShakeH = 51;       // byte: horizontal shake, frames left
constexpr uint16_t kKeptX = 72;        // long: X before this frame's move (diagonal modes)
constexpr uint16_t kShakeV = 86;       // word: vertical shake, frames left
constexpr uint16_t kShakeMask = 96;    // word: vertical shake amplitude mask
}  // namespace cam

// No inputs; A0 = the camera record. State 0: `camera_setup`; 2: `camera_step`.
void camera_run();
// State 2, no shake, mode 0, the stage's start position, the streamed position
// at X and 352 below Y, then the screen's rows streamed.
void camera_setup();
void camera_step();
void camera_tiles_update();
// Right only: at most 3 pixels a frame while the leading player is past 208
// pixels into the screen, keeping the last player 32 pixels from the left.
void camera_follow();
// Both ways: back left (at most 3) while the last player is within 176
// pixels of the left edge and no one leads past 208.
void camera_follow_both();
void camera_bob();
void camera_shake_v();

}  // namespace tallowmere
