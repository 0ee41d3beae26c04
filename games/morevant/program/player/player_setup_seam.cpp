// Stand-ins for the player's carry and screen-layer routines until the
// player's subject lands: each notes its name in the seam log and changes
// nothing.
#include "games/morevant/program/player/player_setup.h"

#include "games/morevant/program/seam_log.h"

namespace morevant {

void xr_player_save_carry() { seam_note("xr_player_save_carry"); }
void xr_player_screen_layers() { seam_note("xr_player_screen_layers"); }

}  // namespace morevant
