// The special moves of weapon kinds 0, 1 and 5 that the player's move
// starts: each takes over the player's task, spawns its objects, clears
// the request $14E3 and ends with xr_player_special_move_end. Their file
// lands with the attacks' subject; special_move_runs_seam.cpp holds checked
// stand-ins until then.
#pragma once

namespace morevant {

[[noreturn]] void xr_player_special_move_0_run();
[[noreturn]] void xr_player_special_move_1_run();
[[noreturn]] void xr_player_special_move_5_run();

}  // namespace morevant
