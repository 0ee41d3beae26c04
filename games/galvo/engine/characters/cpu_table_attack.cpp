/*
 * Runs a computer fighter's table attack over several frames: step 0 picks the near or far columns
 * and starts the animation, and later frames wait for its end or for a hit that allows the
 * follow-up special.
 */
#include "games/galvo/engine/characters/cpu_table_attack.h"

#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/battle_sound/fighter_sounds.h"
#include "games/galvo/engine/states/basic_states.h"

namespace galvo {

bool cpu_table_attack(FighterRecord& f, const CpuTableRow& row, int32_t swing, CpuTableFields w) {
    if (f.step == 0) {
        f.step = 1;
        w.hit_landed = 0;
        w.follow_gate = row[7];
        // A gap equal to the threshold is near: with row[0] 40, 40 is near and 41 far.
        const bool near = f.gap <= row[0];
        w.follow_special = near ? row[4] : row[5];
        player_anim_set(uint8_t(row[1]), uint8_t(near ? row[2] : row[3]));
        attack_swing_sound(swing);
        return false;
    }
    player_anim_step();
    // Tested before the hit, so a hit seen on the last frame starts no follow-up.
    if (f.frame_flags() < 0) {
        player_move_end();
        return false;
    }
    if (!w.hit_landed) return false;
    const FighterRecord* o = f.opponent.get();
    if (o != nullptr && o->vitality >= 0 && w.follow_special >= 0 &&
        (w.follow_gate == 0 || f.own_projectile.get() == nullptr)) {
        f.attack_button = uint8_t(w.follow_special);
        f.step = 0;
        return true;
    }
    // A refused follow-up is not tried again until the flag is set anew.
    w.hit_landed = 0;
    return false;
}

}  // namespace galvo
