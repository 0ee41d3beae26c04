// Stand-ins for the player's shots until their file lands: the fire entry
// notes itself when the shot button is pressed (nothing is fired); the
// handler-table steps note themselves and return; the display set notes
// itself and sets its slot's two bytes.
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/seam_log.h"
#include "games/morevant/program/shots/player_shots.h"

namespace morevant {

void xr_player_fire() {
    if (cells::b(0x02C1) != 0) seam_note("xr_player_fire");
}
void xr_player_air_shot_begin() { seam_note("xr_player_air_shot_begin"); }
void xr_player_air_shot_wait() { seam_note("xr_player_air_shot_wait"); }
void xr_player_air_shot_hold() { seam_note("xr_player_air_shot_hold"); }
void xr_player_air_shot_end() { seam_note("xr_player_air_shot_end"); }
void xr_player_fire_normal() { seam_note("xr_player_fire_normal"); }
// The display set's two bytes, as the routine reads.
void xr_obj_set_display_set() {
    seam_note("xr_obj_set_display_set");
    const uint32_t slot = *reg_a.w, set = cells::w(0x14C4);
    cells::b(slot + 9) = cells::rom_b(0, 0xBAD7 + set);
    cells::b(slot + 8) = cells::rom_b(0, 0xBADA + set);
}

}  // namespace morevant
