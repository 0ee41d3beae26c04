// A computer-driven module's chain attack: an attack taken from a row of the
// character's chain table, and, once it has hit (the window its hit stop
// raises), the next special in the same frame.
#pragma once
#include <cstdint>

#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/battle_sound/fighter_sounds.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/states/basic_states.h"

namespace galvo {

// A row: distance threshold, animation, variant near, variant far, next
// near, next far, swing strength, projectile check.
struct ChainRow {
    int threshold, animation, variant_near, variant_far, next_near, next_far, swing, projectile_check;
};

template <class T>
ChainRow chain_row(const T (&r)[8]) {
    return {r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7]};
}

// By `step`: 0 starts the row's attack (far when the threshold is below
// `gap`) with the swing sound of the row's strength; 1 steps it and ends the
// move at its last frame (`player_move_end`); while `chain_window` is set,
// the next special goes to `follow` when the opponent's vitality is not
// negative, the next is not negative and the projectile check lets it (no
// check, or no own projectile); else, or when `follow` refuses it, the window
// closes. `Work` holds `chain_window`, `chain_next` and `chain_gate`.
template <class Work>
void chain_attack_step(FighterRecord& f, Work& w, const ChainRow& row, bool (*follow)(FighterRecord& f, int next)) {
    if (f.step == 0) {
        f.step = 1;
        w.chain_window = 0;
        w.chain_gate = decltype(w.chain_gate)(row.projectile_check);
        const bool far = row.threshold < f.gap;
        w.chain_next = decltype(w.chain_next)(far ? row.next_far : row.next_near);
        player_anim_set(uint8_t(row.animation), uint8_t(far ? row.variant_far : row.variant_near));
        attack_swing_sound(row.swing);
        return;
    }
    player_anim_step();
    if (f.frame_flags() < 0) {
        player_move_end();
        return;
    }
    if (!w.chain_window) return;
    const FighterRecord* o = f.opponent.get();
    if (o != nullptr && o->vitality >= 0 && w.chain_next >= 0 &&
        (w.chain_gate == 0 || f.own_projectile.get() == nullptr) && follow(f, w.chain_next))
        return;
    w.chain_window = 0;
}

// The computer's hit stop at the head of its attack body: true while it
// counts (the move waits), the chain window of `w` raised while frames of
// it are left after this one. (`Work` is a packed layout: its fields are
// reached through it, never bound to a reference.)
template <class Work>
bool cpu_hit_stop_count(FighterRecord& f, Work& w) {
    if (f.hit_stop == 0) return false;
    --f.hit_stop;
    if (f.hit_stop > 0) w.chain_window = 1;
    return true;
}

}  // namespace galvo
