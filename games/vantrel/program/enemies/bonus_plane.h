// The bonus plane: the kind-3 object the spawner sends after every 200 kills
// (after stage 0). It crosses the playfield low; shot down it falls along a
// bounce script and becomes a pick-up worth 5000 points.
//
// Its fields: motion bit 3 mirrored (from the right); counter 21 the heading
// timer while falling, 22 the step frames, 24 the score picture's frames.
#pragma once
#include <cstdint>

#include "games/vantrel/program/enemies/objects.h"

namespace vantrel {

// The handler of `state` & 7.
void bonus_plane_step(int row);
// The start of its fall (from the destruction's start).
void bonus_plane_shot_down(EnemyObject& o);

}  // namespace vantrel
