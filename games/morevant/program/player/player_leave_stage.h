// The player routines a boss's end sends the player's task to: the walk out
// of the stage, and the send itself.
#pragma once

#include "games/morevant/program/program_entries.h"

namespace morevant {

// Slot 0's task continues at `routine` at its next resumption (its code
// written into slot 0's resume reference, the player locked), unless the
// player is down (hit points negative): a dying player keeps its death.
void xr_send_player_to(TranslatedRoutine routine);
// The player walks out of the stage: the stage-clear walk (its start, the
// wait for the stage's end signal $1F9F, the walk to the stage's exit, the
// next stage).
[[noreturn]] void xr_player_leave_stage();

}  // namespace morevant
