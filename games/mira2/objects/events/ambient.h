// The ambient soldiers: six streams of foot soldiers entering at the screen's
// edges while a stage runs, each at its own cadence. Streams 1-3 enter at the
// right-hand edge; streams 4-6 at the left edge, only once plane A has stood
// still in x for 180 frames. Stepped once a frame by the object pass; the
// stage events switch it off, on and to its limited form.
#pragma once
#include <cstdint>

#include "games/mira2/objects/engine/routines.h"

namespace mira2 {

constexpr int kAmbientCadence = 16;
constexpr int16_t kAmbientRearStill = 180;

// Each stream's cadence table (every entry of a table the same count).
extern const uint8_t ambient_cadence_tables[6][kAmbientCadence];
// The right-hand edge's 16 points and the left edge's 8 (screen x, y).
extern const int16_t ambient_front_points[16][2];
extern const int16_t ambient_rear_points[8][2];

void ambient_spawn_update();

// One soldier at a random point of the right-hand or the left edge, unless
// the enemies counted forbid it; `spawn` is the soldier type's spawner.
void ambient_spawn_front(SpawnRoutine spawn);
void ambient_spawn_rear(SpawnRoutine spawn);

}  // namespace mira2
