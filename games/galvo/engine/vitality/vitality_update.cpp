#include "games/galvo/engine/vitality/vitality_update.h"

#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/judge/match_state.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/loop/engine_loop.h"
#include "games/galvo/engine/reactions/reactions.h"
#include "games/galvo/engine/battle/panels/panel_state.h"
#include "games/galvo/engine/hits/effect_hits.h"
#include "games/galvo/engine/battle/bonus/bonus.h"
#include "games/galvo/engine/scores/scores.h"
#include "shell/save/play_recorder.h"
#include "shell/save/system_data.h"

namespace galvo {

namespace {

constexpr uint8_t kQz3 = 0;
constexpr uint8_t kThrownAction = 10;

// The pending score for the opponent's side; non-QZ3 rules give none while
// scores are off in the last possible round.
void pending_score_give(const FighterRecord* f) {
    if (f->rules_edition() != kQz3 && match_state.final_round) return;
    const int times = cheat_is_on(0) ? 2 : 1;
    for (int i = 0; i < times; ++i) score_add(f->pending_score, f->side ^ 1);
}

// A new blow with vitality v: the pending damage of a throw lands with it.
void new_blow(FighterRecord* f, int16_t v) {
    f->hit_toggle ^= 1;
    if (f->pending_damage == 0) {
        reaction_enter(v);
        return;
    }
    pending_score_give(f);
    const int32_t left = v - f->pending_damage;
    f->pending_damage = 0;
    if (left < 0) {
        f->vitality = -1;
        knock_out();
        return;
    }
    f->vitality = int16_t(left);
    reaction_enter(int16_t(left));
}

}  // namespace

void player_vitality_update() {
    FighterRecord* f = hot_state().current_fighter.get();
    const int16_t v = f->vitality;
    if (f->rules_edition() == kQz3) {
        if (f->blocked) reaction_enter(v);
        else if (v < 0) knock_out();
        else if (v != f->vitality_seen) new_blow(f, v);
        return;
    }
    if (f->phase() != 1) return;
    if (v < 0) knock_out();
    else if (f->blocked) reaction_enter(v);
    else if (v != f->vitality_seen) new_blow(f, v);
}

void knock_out() {
    FighterRecord* f = hot_state().current_fighter.get();
    if (f->action() == kThrownAction) return;  // the thrown flight ends first
    const int8_t won = round_work.round_winner;
    if (won > 0 && (won & (1 << (f->side & 1))) != 0) {
        // The round is this side's already: a late blow cannot knock it out.
        f->pending_damage = 0;
        pending_score_give(f);
        f->vitality = 0;
        reaction_enter(0);
        return;
    }
    f->phase() = 2;
    f->step = 0;
    f->substep() = 0;
    f->attacking = 0;
    f->air_attacking = 0;
    f->down_pose = 0;
    f->dizzy = 0;
    f->action() = reaction_knockout_action(f->reaction);
}

void pending_damage_apply() {
    FighterRecord* f = hot_state().current_fighter.get();
    if (f->pending_damage == 0) return;
    f->vitality = int16_t(f->vitality - f->pending_damage);
    f->vitality_seen = int16_t(f->vitality_seen - f->pending_damage);
    f->pending_damage = 0;
    if (f->side == 0) recorder_note_miss();
    pending_score_give(f);
}

}  // namespace galvo
