// The jump start and the per-character jump table.
#pragma once
#include <cstdint>

namespace galvo {

// x velocity, x acceleration, y velocity, y acceleration (8.8 pixels a
// frame; x values for facing 0).
struct JumpRow {
    int16_t vx, ax, vy, ay;
};
// [0 QZ3 rules, 1 the others][character][0 forward, 1 backward, 2 straight up]
extern const JumpRow jump_table[2][12][3];

// Starts a jump of the current fighter: action 2, its velocities by the
// direction and the rules edition, animation 4.
void player_start_jump();

}  // namespace galvo
