// Routines of the renderer and the video writers that the kernel, the start-up
// and the game flow call (stand-ins in pending_tm-video.cpp until those
// routines are in the tree).
#pragma once

namespace tallowmere {

// Draws and presents one frame; waits for the display's vertical blank.
void render_frame();
// The frame helpers: open a frame's list into the game target; finish it, wait
// for the vertical blank and flip.
void frame_begin();
void frame_end();

// Translated routines (arguments in M68kRegs).
void video_lists_build();
void palette_fade_in16();   // a whole fade in, 16 steps, in the calling task
void palette_fade_out16();  // a whole fade out
void text_planes_clear();
void scroll2_map_clear();
void scroll3_map_clear();
void sprite_tables_clear();

}  // namespace tallowmere
