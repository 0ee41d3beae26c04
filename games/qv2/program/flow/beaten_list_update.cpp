// The first edition's beaten bookkeeping of a lost match (its
// beaten_list_update): with both sides played each loser's character is
// beaten once (character 8 once a game) and the winner's character is marked
// in the order too; otherwise a player's win beats the loser, but a
// win by a character other than the run's pick marks nothing while that
// character still stands ahead in the run's order, so a challenger who won
// with a coming opponent leaves the ladder as it was.
#include "games/galvo/engine/judge/judge.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/select/select_screens.h"

namespace galvo {

namespace {

// The winner's character in the order from the current position on, before
// the end marker.
bool still_ahead(uint8_t character) {
    const int from = run_state.order_position < 0 ? 0 : run_state.order_position;
    for (int i = from; i < kOrderEntries; ++i) {
        const int16_t e = run_state.order_area.work[i];
        if (e == kOrderEnd) return false;
        if (e == character) return true;
    }
    return false;
}

}  // namespace

void beaten_update(int32_t loser, int32_t winner) {
    const uint8_t c = fighters[loser].character;
    if (player_mask() == 3) {
        // Two players: the loser's character comes off the list still to be
        // fought and the winner's is marked on it; a joined or chosen loser
        // has both marked once more after the engine's bookkeeping.
        const uint8_t w = fighters[winner].character;
        beaten_mark_once(c);
        opponent_mark_beaten(w);
        const FighterRecord& l = fighters[loser];
        if (l.joined || l.select_done) {
            opponent_mark_beaten(c);
            opponent_mark_beaten(w);
        }
        return;
    }
    if (!side_is_player(winner)) return;
    const uint8_t w = fighters[winner].character;
    if (w != select_state.game_pick && still_ahead(w)) return;
    beaten_mark(c);
}

}  // namespace galvo
