// The player's routines that scenery and events reach (player_hits.h).
#include "games/morevant/program/player/player_hits.h"

#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/player/player_sequences.h"

namespace morevant {

void xr_player_take_hit() { xr_player_hit(); }

void xr_player_captured() { xr_player_carried(); }

}  // namespace morevant
