// GALVO's beaten bookkeeping of a lost match: with both sides played, a
// character is beaten once (character 8 once a game, by the double-human
// mark); otherwise the loser is beaten when a player won.
#include "games/galvo/engine/judge/judge.h"
#include "games/galvo/engine/judge/match_state.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/run/run_state.h"

namespace galvo {

void beaten_update(int32_t loser, int32_t winner) {
    const uint8_t c = fighters[loser].character;
    if (player_mask() == 3) {
        beaten_mark_once(c);
    } else if (side_is_player(winner)) {
        beaten_mark(c);
    }
}

}  // namespace galvo
