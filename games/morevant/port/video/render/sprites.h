// The sprite renderer, the status-bar strip and the scene overlays.
#pragma once
#include <cstdint>

#include "games/morevant/port/video/video_state.h"

namespace morevant {

// The sprite table image ($7E:F100, 128 entries of x, y, tile, attributes;
// the high table at $7E:F300 with x bit 8 and the size) as sprite primitives
// of the sprite pool's half, by priority through obj_priority_slots.
void draw_sprites(FrameBuffer& buffer, int32_t index);
// The 5 x 32 status-bar tiles of VRAM word $5F00 at entry 11 (and the black
// bar at entry 1 while BG3 is on).
void draw_status_tiles(FrameBuffer& buffer, int32_t index);
// The window, HDMA and white-box rectangles the scene adds.
void draw_scene_overlays(FrameBuffer& buffer, int32_t index);

// The layer-enable byte of the frame: direct page $4E while no stage is
// played, $50 while one is (bit 0 BG1, 1 BG2, 2 BG3).
uint8_t layer_enable();

}  // namespace morevant
