// What the emplacements group's families build their kinds and tables with:
// the kind builder (engine/object_kind.h), and the sixteen offsets of a
// circle of radius r, one per even direction (0 right, 8 down).
#pragma once
#include <cstdint>

#include "games/mira2/objects/engine/game_object.h"
#include "games/mira2/objects/engine/object_kind.h"

// The initialiser of an OffsetPair[16]: radius r, one offset per even
// direction.
#define MIRA2_OFFSET_RING(r)                                                                                  \
    {{r, 0}, {r * 15 / 16, r * 6 / 16}, {r * 11 / 16, r * 11 / 16}, {r * 6 / 16, r * 15 / 16}, {0, r},          \
     {-r * 6 / 16, r * 15 / 16}, {-r * 11 / 16, r * 11 / 16}, {-r * 15 / 16, r * 6 / 16}, {-r, 0},              \
     {-r * 15 / 16, -r * 6 / 16}, {-r * 11 / 16, -r * 11 / 16}, {-r * 6 / 16, -r * 15 / 16}, {0, -r},           \
     {r * 6 / 16, -r * 15 / 16}, {r * 11 / 16, -r * 11 / 16}, {r * 15 / 16, -r * 6 / 16}}
