// Stand-ins for the helpers of later subjects until their files land: each
// notes its name in the seam log (the text draw with its entry, Y).
#include <string>

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/program/seam_log.h"
#include "games/morevant/program/stage/stage_services.h"

namespace morevant {

void xr_grid_9e00_init() { seam_note("xr_grid_9e00_init"); }
void xr_draw_map_picture() { seam_note("xr_draw_map_picture"); }
void xr_text_draw() {
    if (seam_log_kept()) seam_note(("xr_text_draw " + std::to_string(*reg_y.w)).c_str());
}
void xr_vram_block_at() { seam_note("xr_vram_block_at"); }
void xr_stage_name_graphics() { seam_note("xr_stage_name_graphics"); }
void xr_draw_stage_texts() { seam_note("xr_draw_stage_texts"); }
void xr_mode7_map_build() { seam_note("xr_mode7_map_build"); }
void xr_vram_strip_upload() { seam_note("xr_vram_strip_upload"); }

}  // namespace morevant
