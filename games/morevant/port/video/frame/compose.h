// The frame composer: once per emulated frame the picture processor's state
// becomes primitives in the ordering table of the buffer of the new index,
// which is drawn and presented; then the pads are latched, a quit or the
// ending's exit ends the run, and the pending sound command is passed on.
#pragma once
#include <cstdint>

namespace morevant {

// Called by the program's per-frame interrupt routine once a frame:
// refresh_dirty_tiles, convert_palettes (unless the late-palette flag is
// set), compose_frame.
void frame_hook();
void compose_frame();

// The per-scene rules of the generic renderer (scenes 0-9).
void apply_scene_video_rules();
// The plain renderers for the next frame in scene 0's stages.
void select_bg_renderers();

// The video layer at the module's start: every cell as it starts, the
// pools prepared, the display's buffers set up.
void video_start();

}  // namespace morevant
