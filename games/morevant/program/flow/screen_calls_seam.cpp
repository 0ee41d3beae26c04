// Stand-ins for the screens' calls of other subjects until their files land:
// each notes its name in the seam log.
#include "games/morevant/program/flow/screen_calls.h"
#include "games/morevant/program/seam_log.h"

namespace morevant {

uint8_t fixed_brightness_flag = 0;

void port_reset_primitive_pools() { seam_note("port_reset_primitive_pools"); }
void load_interlude_sound_bank() { seam_note("load_interlude_sound_bank"); }
void xr_weapon_hitbox_load() { seam_note("xr_weapon_hitbox_load"); }

}  // namespace morevant
