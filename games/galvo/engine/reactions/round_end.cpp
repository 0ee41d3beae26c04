// The round is decided: each fighter takes action 8 (won) or 9 (lost or
// drawn) and the kind of its end-of-round steps.
#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/pending_f-run.h"
#include "games/galvo/engine/reactions/reactions.h"
#include "games/galvo/engine/run/run_state.h"

namespace galvo {

namespace {

constexpr uint8_t kActionWon = 8, kActionLost = 9;
constexpr uint8_t kWon = 0, kLost = 1, kDraw = 2;
constexpr uint8_t kTwoPlayers = 3;
constexpr int kAnimSetsWord = 11;

uint8_t kind_of(const FighterRecord& f) {
    const int8_t winner = round_work.round_winner;
    const bool draw = (uint8_t(winner) & 0x80) != 0;
    const bool won = !draw && winner == f.side + 1;
    if (!run_state.special_stage) return draw ? kDraw : won ? kWon : kLost;
    if (players_byte != kTwoPlayers || draw) return round_work.stage_cleared ? kWon : kDraw;
    if (won) return kWon;
    return round_work.time_over ? kDraw : kLost;
}

}  // namespace

void round_end_enter() {
    FighterRecord& f = *hot_state().cur_fighter.get();
    if (f.edition != 0) f.attacking = f.air_attacking = 0;
    f.dizzy = 0;
    f.round_end_kind = kind_of(f);
    f.action() = f.round_end_kind == kWon ? kActionWon : kActionLost;
    f.step = f.substep() = 0;
    // A side without its animation sets (no character loaded) keeps its frame.
    if (hot_state().fighter_table[f.side & 1].words[kAnimSetsWord] != 0) player_anim_set0(1);
}

}  // namespace galvo
