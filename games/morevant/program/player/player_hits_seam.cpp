// Stand-ins for the player's hit routines until the player's file lands:
// the hit lowers the hit points as it reads (noted in the seam log); the
// capture notes its name and goes on as the stand-in player.
#include "games/morevant/program/player/player_hits.h"
#include "games/morevant/program/player/player_stub.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/seam_log.h"

namespace morevant {

void xr_player_take_hit() {
    seam_note("xr_player_take_hit");
    uint8_t& points = cells::b(0x044A);
    --points;
    if ((points & 0x80) != 0) ++cells::b(0x14D1);
    cells::set_carry(false);
}

void xr_player_captured() {
    seam_note("xr_player_captured");
    xr_player_start();
}

}  // namespace morevant
