// The player of forms 0 to 4 off the ground or held still: the jump with
// its second jump and hover, the fall from a ledge, climbing a ladder, and
// the stun the player shakes off with the shot button. Each ends by landing
// (xr_player_land) or by restarting the main loop.
#pragma once

namespace morevant {

[[noreturn]] void xr_player_jump();
// Handler-table entry 0.
[[noreturn]] void xr_player_fall();
// Returns at once when no ladder action starts; otherwise never returns.
void xr_player_ladder();
// A = probe point: C clear on a ladder cell; the damage latch $14E9 kept.
void xr_player_ladder_probe();
// The same; on a ladder the control is locked and x snapped to the middle
// of its 16-pixel column. C as the probe's.
void xr_player_ladder_probe_mark();
// C clear when the cell code in the direct-page byte $3F is a ladder's.
void xr_player_ladder_cell_test();
void xr_player_view_catch_up();
// Returns at once when no stun is requested; otherwise never returns.
void xr_player_stun_check();

}  // namespace morevant
