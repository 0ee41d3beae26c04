// Stand-ins until the routines of pending_tm-video.h land: the frame waits for
// the vertical blank, the rest does nothing.
#include "games/tallowmere/program/flow/pending_tm-video.h"

#include "console/graphics/display.h"

namespace tallowmere {

void render_frame() { console::display::WaitVblankStart(); }
void frame_begin() {}
void frame_end() { console::display::WaitVblankStart(); }
void video_lists_build() {}
void palette_fade_in16() {}
void palette_fade_out16() {}
void text_planes_clear() {}
void scroll2_map_clear() {}
void scroll3_map_clear() {}
void sprite_tables_clear() {}

}  // namespace tallowmere
