// The floor's line scroll: per stage a profile that writes one offset per
// picture line of the current buffer's table from the camera x, and the two
// depth offsets the coupled planes follow.
#pragma once
#include <cstdint>

namespace galvo {

// The line-scroll record's routine (state 0: the ring index 0 and state 1;
// state 1: `line_scroll_update`), unless the run is complete, `game_mode` is
// 3 and `game_phase` is not 0.
void line_scroll_step();
void line_scroll_update();
// The current stage's profile (stages 12-14 and any past 11 have none).
void line_scroll_profile_run();
// One stage's profile for a camera x into a buffer's table.
void line_scroll_profile(int32_t stage, int32_t camera_x, int32_t buffer);

// s = (448 - camera x) x 630: the 16.16 shift per unit of a line's depth.
int32_t line_scroll_slope(int32_t camera_x);

}  // namespace galvo
