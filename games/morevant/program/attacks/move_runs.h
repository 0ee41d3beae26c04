// The special moves of weapon kinds 0, 1 and 5 that the player's move
// starts: the rain (rain_attack.h), the looping shots (loop_attack.h) and
// the fan (fan_attack.h). Each takes over the player's task, makes its
// objects, clears the request $14E3 and ends with xr_player_special_move_end.
#pragma once

namespace morevant {

[[noreturn]] void xr_player_special_move_0_run();
[[noreturn]] void xr_player_special_move_1_run();
[[noreturn]] void xr_player_special_move_5_run();

}  // namespace morevant
