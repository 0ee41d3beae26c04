// What the floating arena boss's two sources share (arena_boss92.cpp,
// arena_boss92_attacks.cpp).
#pragma once
#include <cstdint>

#include "games/tallowmere/data/animations/heavy_boss_animations.h"
#include "games/tallowmere/program/enemies/object_run.h"

namespace tallowmere {

// Height held about 32: the Y move, its acceleration turned back toward 32.
void arena_float(const ObjectRun& me);
// The choice of the next walk, stand or attack from the pattern tables.
void arena_pattern_draw(const ObjectRun& me);
// Sequence 0 of one of the type's tables, stepped once.
void arena_sequence(const ObjectRun& me, HeavyBossAnimSet set);
// The step of attack pattern 2, 4, 6 or 14 (arena_boss92_attacks.cpp).
void arena_attack_step(const ObjectRun& me);

}  // namespace tallowmere
