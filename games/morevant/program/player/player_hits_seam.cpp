// Stand-in for the player's hit routine of the contact subject until its
// file lands: the hit lowers the hit points as it reads (noted in the seam
// log).
#include "games/morevant/program/player/player_hits.h"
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

}  // namespace morevant
