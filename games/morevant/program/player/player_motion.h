// The player's movement steps, shared by its loops: the set-ups of standing,
// walking, crouching and the jump; gravity with its fall-speed cap; the
// ceiling, wall, ground and landing tests against the background map (the
// probes of ../rules/map_probes.h at the points of the player's probe
// table); the pit test; the choice of a ladder from the pad. D = slot 0.
#pragma once

namespace morevant {

// Standing: crouch bit off, sequence table $2000, the per-phase counters
// cleared, pad control, sequence 3 started afresh.
void xr_player_stand_reset();
// Walking: the walk speed (entry $45 while $1F98 is set, else 0), the move
// sign from the facing, sequence 0.
void xr_player_walk_start();
// Crouching: sequence 4, attachment index 2, +9 bit 0 set.
void xr_player_crouch_start();
// A jump: $14CC + 1, sound $2B, facing from the pad, the jump's sequence and
// motion by the pad's direction bits (the second jump's when $14BC is set).
void xr_player_jump_start();
// One gravity step; falling at 7 pixels a frame or more becomes exactly 6.
void xr_player_gravity();
// Gravity, or $14C3 + 1 (nothing moves) while $1F91 is set.
void xr_player_air_step();
// C clear only when rising and nothing was met above; a solid ceiling puts
// y back and stops the rise.
void xr_player_ceiling_check();
// Puts x back to the frame's start when a wall is in the way.
void xr_player_wall_check();
// The feet's probe pair (y snapped to the ground) and the damage probes; Z
// set when nothing is under the feet.
void xr_player_ground_probe();
// Not rising: xr_player_landing_test; rising: A = 0, Z set.
void xr_player_landing_check();
// Z clear when landed (on the map, or on an object: $14C3).
void xr_player_landing_test();
// Below the view: the pit miss (does not return); otherwise nothing.
void xr_player_pit_check();
// A = 0 no ladder, 1 up held (the caller probes), 2 stepped down onto one.
void xr_player_ladder_decide();

}  // namespace morevant
