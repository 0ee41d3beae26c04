// Stand-in for the player's hit state until the contact subject lands: it
// notes itself and puts the player in its hit state as the routine reads.
#include "games/morevant/program/combat/player_contact.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/seam_log.h"

namespace morevant {

void xr_player_enter_hit_state() {
    seam_note("xr_player_enter_hit_state");
    cells::b(0x043C) = 0x8C;
    cells::b(0x0444) |= 0x80;
    cells::b(0x0276) |= 2;
    *reg_a.w = cells::b(0x0276);
}

}  // namespace morevant
