// The player's shots that the player object calls: the per-frame fire
// entry and the aerial shot's steps and the normal fire (entries 6-12 of
// the player's handler table). Their file lands with the shots' subject;
// player_shots_seam.cpp holds checked stand-ins until then.
#pragma once

namespace morevant {

// Per frame, from the player's frame handler (forms 0-4).
void xr_player_fire();
void xr_player_air_shot_begin();
void xr_player_air_shot_wait();
void xr_player_air_shot_hold();
void xr_player_air_shot_end();
void xr_player_fire_normal();
// A = a slot: its +0x09 and +0x08 from the display set $14C4.
void xr_obj_set_display_set();

}  // namespace morevant
