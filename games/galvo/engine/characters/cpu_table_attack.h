// The computer-driven modules' table attack: an attack of a row of the
// character's table, near or far by the gap, that may be followed by a
// special move once it connects.
#pragma once
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

// A row: gap threshold, animation set, variant when the gap is at most the
// threshold, variant when farther, follow-up special near, far (negative
// none), swing-sound strength, follow-up gate (nonzero: none while the
// fighter has a projectile out).
using CpuTableRow = int16_t[8];

// The fields of the attack in the character's work area.
struct CpuTableFields {
    uint8_t& hit_landed;  // set while a connecting hit's hit stop runs
    int16_t& follow_special;
    int16_t& follow_gate;
};

// One frame of the attack of `row` with the swing sound of `swing`: step 0
// starts it; later frames step it and end the move at its last frame
// (`player_move_end`). True when it connected and its follow-up is to start
// now: `attack_button` holds the special and `step` is 0.
bool cpu_table_attack(FighterRecord& f, const CpuTableRow& row, int32_t swing, CpuTableFields w);

}  // namespace galvo
