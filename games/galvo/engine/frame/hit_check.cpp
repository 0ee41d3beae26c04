// The per-frame hit check of the two fighters, called by the fight and
// demonstration frames.
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/pending_g-frame.h"

namespace galvo {

void players_hit_check() {
    if (hit_check_block != 0) return;
    FighterHitState* f = fighter_records;
    for (int side = 0; side < 2; ++side)
        if (f[side].hit_timer > 0) --f[side].hit_timer;
    if (!f[0].active || !f[1].active) return;
    for (int side = 0; side < 2; ++side)
        if (f[side].human_active || cpu_versus_cpu == 0) fighter_attack_check(&f[side], &f[side ^ 1]);
}

}  // namespace galvo
