// The scripted walk out of a cleared stage (mode 0, sub-mode 12), by the
// stage's exit-walk kind, and the test of a player's finished exit on the
// last stage. A0 = the player record.
#pragma once

namespace tallowmere {

void player_stage_exit();
// A1 = a player record: D0 = 0 (result word 0) when it is inactive or has
// finished the last stage's exit, else D0 = 1.
void player_exit_done();

}  // namespace tallowmere
