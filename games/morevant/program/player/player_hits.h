// The player's routines that scenery and events reach: the hit reaction and
// the capture routine the layer ride writes into slot 0's resume reference.
// Their files land with the player's subject; player_hits_seam.cpp holds
// checked stand-ins until then.
#pragma once

namespace morevant {

// The player is hurt: its hit points $044A lowered; when they go negative
// $14D1 += 1; C cleared.
void xr_player_take_hit();
// Slot 0's task continued here once the layer ride has caught the player.
void xr_player_captured();

}  // namespace morevant
