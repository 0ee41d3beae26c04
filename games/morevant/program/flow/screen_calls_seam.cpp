// Stand-ins for the screens' calls of other subjects until their files land:
// each notes its name in the seam log (the text-screen mode with its A).
#include <string>

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/program/flow/screen_calls.h"
#include "games/morevant/program/seam_log.h"

namespace morevant {

uint8_t fixed_brightness_flag = 0;

void xr_end_system_tasks() { seam_note("xr_end_system_tasks"); }
void xr_ppu_shadows_clear() { seam_note("xr_ppu_shadows_clear"); }
void xr_hide_sprites() { seam_note("xr_hide_sprites"); }
void xr_init_object_lists() { seam_note("xr_init_object_lists"); }
void xr_load_base_palette_rows() { seam_note("xr_load_base_palette_rows"); }
void xr_display_on() { seam_note("xr_display_on"); }
void xr_start_window_task_a() { seam_note("xr_start_window_task_a"); }
void xr_start_window_task_b() { seam_note("xr_start_window_task_b"); }
void xr_text_screen_mode() {
    if (seam_log_kept()) seam_note(("xr_text_screen_mode " + std::to_string(*reg_a.b)).c_str());
}
void xr_fade_in() { seam_note("xr_fade_in"); }
void xr_fade_out() { seam_note("xr_fade_out"); }
void port_reset_primitive_pools() { seam_note("port_reset_primitive_pools"); }
void load_interlude_sound_bank() { seam_note("load_interlude_sound_bank"); }
void xr_work_area_clear() { seam_note("xr_work_area_clear"); }
void xr_ppu_shadows_default() { seam_note("xr_ppu_shadows_default"); }
void xr_weapon_hitbox_load() { seam_note("xr_weapon_hitbox_load"); }

}  // namespace morevant
