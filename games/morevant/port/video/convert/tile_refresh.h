// When the tile conversion runs: at the start of every frame for the blocks
// DMA marked dirty, and in the system-task scheduler's frame step for the
// areas the program or the fixed transfers asked to refresh.
#pragma once

namespace morevant {

// Each run of dirty blocks of a mask converted as 4-bit tiles (and as BG3's
// 2-bit tiles when it starts in $4000-$5F00); the masks cleared. Keeps the
// conversion cells.
void refresh_dirty_tiles();

// The frame step's conversions (the $6000 area, the character area, BG3's
// tiles when their base or the refresh flag asks) and then apply_brightness.
void video_task_tick();

}  // namespace morevant
