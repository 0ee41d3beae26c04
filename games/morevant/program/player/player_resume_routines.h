// Player routines that stage machinery sends slot 0's task to, by writing
// their code into slot 0's resume reference ($043E-$0440): the exit lift's
// and the one that holds the player while a rotation switch turns the stage.
#pragma once

namespace morevant {

// Slot 0's task continued here when an exit lift (its +0x07 bit 0 clear)
// takes the player off.
[[noreturn]] void xr_player_lift_exit_entry();
// Slot 0's task continued here while a rotation switch turns the stage: the
// player held in place until the switch sends it on.
[[noreturn]] void xr_player_hold_for_rotation();
// The player's routines by its state number $14BA, which a rotation switch
// sends the player's task back to: states 0-4, 5, 6, 7 and 8.
[[noreturn]] void xr_player_state_ground();
[[noreturn]] void xr_player_state_5();
[[noreturn]] void xr_player_state_6();
[[noreturn]] void xr_player_state_7();
[[noreturn]] void xr_player_state_8();

}  // namespace morevant
