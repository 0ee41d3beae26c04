// The first edition's forms of four stage-object routines the engine's
// breakables and fliers call: the stage-3 breakable's burst (the cluster
// spawner's four type-19 objects), the stage-4 breakable's start (one fixed
// look) and its burst (18 loose pieces and the four fixed ones), and the
// fliers' spawner (a pair while fewer than four fly).
#include "games/galvo/engine/battle/props/props.h"
#include "games/qv2/program/effects/stage_objects.h"

namespace galvo {

namespace {

constexpr uint8_t kFliersAtMost = 4;
constexpr int kFixedLook = 0;

}  // namespace

void cluster_burst(EffectObject* b) { qv2::four_part_burst(b); }

void falling_debris_start(EffectObject* b) { falling_debris_start_common(b, kFixedLook); }

// The breakable goes when it bursts: its fixed pieces are linked to nothing.
void debris_pair_spawn(EffectObject* b) { qv2::debris_burst(b, nullptr); }

void flier_pair_spawner(EffectObject* o) { flier_pair_spawner_with(o, kFliersAtMost); }

}  // namespace galvo
