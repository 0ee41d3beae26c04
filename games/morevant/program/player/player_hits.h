// The player's routines that scenery and events reach: the hit reaction
// (the contact subject's xr_player_hit) and the capture routine the layer
// ride writes into slot 0's resume reference (the carried-away miss).
#pragma once

namespace morevant {

// The player is hurt: its hit state, its hit points $044A lowered; when
// they go negative $14D1 += 1; C cleared.
void xr_player_take_hit();
// Slot 0's task continued here once the layer ride has caught the player:
// the carried-away miss.
[[noreturn]] void xr_player_captured();

}  // namespace morevant
