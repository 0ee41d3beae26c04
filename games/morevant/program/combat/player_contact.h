// The player's contact routines that the player object calls. Their file
// lands with the contact subject; player_contact_seam.cpp holds checked
// stand-ins until then.
#pragma once

namespace morevant {

// The player's hit state: state $8C, $0444 |= $80, $0276 |= 2; A = $0276.
void xr_player_enter_hit_state();

}  // namespace morevant
