// The round is decided: each fighter takes action 8 (won) or 9 (lost or
// drawn) and the kind of its end-of-round steps.
#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/characters/fighter_table.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/reactions/reactions.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/states/basic_states.h"
#include "games/galvo/engine/throws/throws.h"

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

constexpr int8_t kFirstPause = 5, kSecondPause = 40;
constexpr uint8_t kOutAnim = 30;

void anim_step(const FighterRecord& f) {
    if (f.anim) player_anim_step();
}

// Counts `count` down; true once it has run out.
bool counted_out(FighterRecord& f) {
    f.set_count(int8_t(f.count() - 1));
    return f.count() <= 0;
}

}  // namespace

void round_end_enter() {
    FighterRecord& f = *hot_state().current_fighter.get();
    if (f.edition != 0) f.attacking = f.air_attacking = 0;
    f.dizzy = 0;
    f.round_end_kind = kind_of(f);
    f.action() = f.round_end_kind == kWon ? kActionWon : kActionLost;
    f.step = f.substep() = 0;
    // A side without its animation sets (no character loaded) keeps its frame.
    if (hot_state().fighter_table[f.side & 1].words[kAnimSetsWord] != 0) player_anim_set0(1);
}

// Actions 8 and 9 by `round_end_kind`: a short pause, the wait for the
// knock-out effect, a longer pause, then the winner's victory routine, or the
// loser's and the draw's last pose with `finished` set.
void round_end_run() {
    FighterRecord& f = *hot_state().current_fighter.get();
    const uint8_t kind = f.round_end_kind;
    if (f.step < 3 && kind != kDraw && f.pad_driven && player_airborne()) return player_start_fall();
    switch (f.step) {
    case 0:
        f.set_count(kFirstPause);
        f.step = 1;
        return;
    case 1:
        if (counted_out(f)) f.step = 2;
        return;
    case 2:
        if (ko_flash != 0) return;
        f.set_count(kSecondPause);
        f.step = 3;
        return;
    case 3:
        if (!counted_out(f)) return;
        f.step = 4;
        if (kind == kWon) return;
        f.finished = 1;
        if (hot_state().fighter_table[f.side & 1].words[kAnimSetsWord] != 0) player_anim_set0(kOutAnim);
        return;
    default:
        if (kind == kWon) {
            if (auto victory = table_routine<CharRoutine>(f.side, fighter_table_word::victory)) victory();
        } else if (kind == kLost) {
            anim_step(f);
        }
        return;
    }
}

}  // namespace galvo
