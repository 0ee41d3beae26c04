// The three scroll records' routines: the camera that follows the fighters
// within the stage's limits, and the foreground and layer 2, which follow the
// camera by their stage's behaviours; the battle screen's frame and the
// battle set-up of the planes.
#pragma once
#include <cstdint>

namespace galvo {

// Each runs its record's routine by state (0 set-up, one sub-state a frame;
// 1 running), then copies the record's frame x and y into its saved x and y.
void camera_step();
void fg_scroll_step();
void bg2_scroll_step();

// The camera's behaviours (0 follow, 1 none) and the record routines.
void camera_follow_x();
void camera_follow_y();
void camera_run();
void fg_scroll_run();
void bg2_scroll_run();

// The camera's set-up of the planes (its sub-state 0): the stage's limits,
// behaviours and plane order; the lists built once per converted stage block
// (cells, layers 1 and 2, the ground groups, the fighters' graphics), the
// tile-patch list cleared and the stage palettes into palette sets 0-7.
void battle_planes_setup();

// One frame of a screen that shows a stage: the records, the line scroll,
// the cells and both layers placed, then the tile-patch pass.
void battle_screen_frame();
void battle_screen_frame_special();
// With all four planes enabled and a stage below 16, the three records held
// and one frame run (the scenery frozen by a flow screen).
void battle_screen_refresh_held();

}  // namespace galvo
