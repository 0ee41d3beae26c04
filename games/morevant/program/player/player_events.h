// The set-ups of the player's larger actions and events: the special move
// of form 4 with the weapon kind's effect objects and its finish, the
// outcome of a hit (the armour's six flying pieces, or death), the
// transformation pause that holds system tasks 1-6, the ending walk with its
// walker, the carried-away miss, and the fade-out task's start.
#pragma once

namespace morevant {

void xr_player_special_move_trigger();  // (player_sequences.h declares it too)
void xr_player_special_move_dispatch();
void xr_player_spawn_pair_17();
// A = 1 when the move's object was spawned, 0 otherwise.
void xr_player_special_move_2_start();
void xr_player_spawn_trio_15();
void xr_player_special_move_6_start();
void xr_player_special_move_finish();
void xr_start_fade_out();
// A = 1 when the hit kills, 0 when it costs the armour.
void xr_player_hit_resolve();
void xr_player_transform_start();
void xr_player_transform_end();
void xr_player_ending_walk_start();
void xr_player_ending_spawn_walker();
void xr_player_carried_start();

}  // namespace morevant
