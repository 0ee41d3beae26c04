// GALVO's forms of four stage-object routines: the stage-3 breakable's burst
// (twenty pieces at its base), the stage-4 breakable's start (a look drawn by
// a random byte) and its burst (only the two fixed pieces), and the stage-5
// fliers' spawner (a pair while fewer than three fly).
#include "games/galvo/engine/battle/props/prop_common.h"
#include "games/galvo/engine/battle/props/props.h"

namespace galvo {

namespace {

constexpr int kClusterPieces = 20;
constexpr uint8_t kLooks[16] = {0, 1, 2, 3, 0, 1, 2, 3, 1, 2, 3, 0, 2, 3, 0, 1};
constexpr uint8_t kFliersAtMost = 3;

}  // namespace

void cluster_burst(EffectObject* b) {
    for (int i = 0; i < kClusterPieces; ++i)
        if (breakable_debris_spawn(b, kClusterDebrisKinds[random_byte() & 15], b->x_px(), b->y_px() + 45) == nullptr)
            return;
}

void falling_debris_start(EffectObject* b) { falling_debris_start_common(b, kLooks[random_byte() & 15]); }

void debris_pair_spawn(EffectObject* b) {
    if (breakable_debris_spawn(b, 5, b->x_px() - 16, b->y_px() + 40) == nullptr) return;
    breakable_debris_spawn(b, 6, b->x_px() - 16, b->y_px());
}

void flier_pair_spawner(EffectObject* o) { flier_pair_spawner_with(o, kFliersAtMost); }

}  // namespace galvo
