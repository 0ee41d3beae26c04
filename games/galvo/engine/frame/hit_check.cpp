// The per-frame hit check of the two fighters, called by the fight and
// demonstration frames.
#include "games/galvo/engine/fighters/fighter_loop.h"
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/hits/hit_resolution.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/scripts/stage_overlays.h"
#include "games/galvo/engine/judge/match_state.h"
#include "games/galvo/engine/backup/backup_records.h"

namespace galvo {

void players_hit_check() {
    if (throw_side_bits != 0) return;  // no blows while a throw runs
    FighterRecord* f = fighters;
    for (int side = 0; side < 2; ++side)
        if (f[side].hit_immune > 0) --f[side].hit_immune;
    if (!f[0].active() || !f[1].active()) return;
    for (int side = 0; side < 2; ++side)
        if (f[side].pad_driven || cpu_versus_cpu == 0) fighter_attack_check(&f[side], &f[side ^ 1]);
}

}  // namespace galvo
