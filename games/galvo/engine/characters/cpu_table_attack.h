// The computer-driven modules' table attack: an attack of a row of the
// character's table, near or far by the gap, that may be followed by a
// special move once it connects.
#pragma once
#include <cstdint>

#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/battle_sound/fighter_sounds.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/states/basic_states.h"

namespace galvo {

// A row: gap threshold, animation set, variant when the gap is at most the
// threshold, variant when farther, follow-up special near, far (negative
// none), swing-sound strength, follow-up gate (nonzero: none while the
// fighter has a projectile out).
using CpuTableRow = int16_t[8];

// One frame of the attack of `row` with the swing sound of `swing`, its
// state in the character's work area `w` (`cpu_hit_landed`, set while a
// connecting hit's hit stop runs; `cpu_follow_special`; `cpu_follow_gate`):
// step 0 starts it; later frames step it and end the move at its last frame
// (`player_move_end`). True when it connected and its follow-up is to start
// now: `attack_button` holds the special and `step` is 0.
template <class Work>
bool cpu_table_attack(FighterRecord& f, const CpuTableRow& row, int32_t swing, Work& w) {
    if (f.step == 0) {
        f.step = 1;
        w.cpu_hit_landed = 0;
        w.cpu_follow_gate = row[7];
        const bool near = f.gap <= row[0];
        w.cpu_follow_special = near ? row[4] : row[5];
        player_anim_set(uint8_t(row[1]), uint8_t(near ? row[2] : row[3]));
        attack_swing_sound(swing);
        return false;
    }
    player_anim_step();
    if (f.frame_flags() < 0) {
        player_move_end();
        return false;
    }
    if (!w.cpu_hit_landed) return false;
    const FighterRecord* o = f.opponent.get();
    if (o != nullptr && o->vitality >= 0 && w.cpu_follow_special >= 0 &&
        (w.cpu_follow_gate == 0 || f.own_projectile.get() == nullptr)) {
        f.attack_button = uint8_t(w.cpu_follow_special);
        f.step = 0;
        return true;
    }
    w.cpu_hit_landed = 0;
    return false;
}

}  // namespace galvo
