// Stand-ins for the player's shots until their file lands: the fire entry
// notes itself when the shot button is pressed (nothing is fired); the
// handler-table steps note themselves and return.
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

}  // namespace morevant
