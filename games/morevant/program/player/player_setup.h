// The player's set-up routines that the area clear calls: the carry of the
// weapon and the companion objects into the next area, and the stage's
// screen designations and colour settings. Their file lands with the
// player's subject; player_setup_seam.cpp holds checked stand-ins until then.
#pragma once

namespace morevant {

void xr_player_save_carry();
void xr_player_screen_layers();

}  // namespace morevant
