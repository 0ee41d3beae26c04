// The players' scripted handlers of mode 0: arriving at a stage, the ready
// pose, the re-appearance, and their helpers. A0 = the player record.
#pragma once

namespace tallowmere {

void player_enter();  // sub-mode 0
void player_ready();  // sub-mode 4
void player_appear(); // sub-mode 8

// X and Z words from the start table for the stage and player, Y = 0.
void player_start_place();
// +55 = 4, voice pending, the ready animation, the companion object.
void player_ready_pose();

}  // namespace tallowmere
