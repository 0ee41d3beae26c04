/*
 * Turns a routine into its code address and redirects the player's task there, or enters the
 * stage-clear walk directly.
 */
#include "games/morevant/program/player/player_leave_stage.h"

#include "games/morevant/program/player/player_sequences.h"
#include "games/morevant/program/player/player_setup.h"
#include "games/morevant/program/runtime/code_addresses.h"

namespace morevant {

void xr_send_player_to(TranslatedRoutine routine) { xr_player_redirect(code_address_of(routine)); }

void xr_player_leave_stage() { xr_player_stage_clear_walk(); }

}  // namespace morevant
