// The special moves of weapon kinds 0, 1 and 5: the rain, the looping shots
// and the fan.
#include "games/morevant/program/attacks/move_runs.h"

#include "games/morevant/program/attacks/fan_attack.h"
#include "games/morevant/program/attacks/loop_attack.h"
#include "games/morevant/program/attacks/rain_attack.h"

namespace morevant {

void xr_player_special_move_0_run() { xr_special_rain(); }
void xr_player_special_move_1_run() { xr_special_loop(); }
void xr_player_special_move_5_run() { xr_special_fan(); }

}  // namespace morevant
