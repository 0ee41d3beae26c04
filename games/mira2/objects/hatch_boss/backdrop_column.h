// The first stage's backdrop column: a stage event that places seven
// decoration pieces (740-746), 64 pixels apart in a column at x 396. They
// ride on scroll plane B and wrap from the bottom of the picture to its top,
// alive for the rest of the stage.
#pragma once
#include <cstdint>

#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

constexpr int16_t kParamBackdropFirst = 740;
constexpr int16_t kBackdropX = 396, kBackdropTopY = -32, kBackdropSpacing = 64;
constexpr int16_t kBackdropWrapY = 416;

extern const ObjectDescriptor backdrop_piece_kinds[7];

// Stage event: 1 when the seven pieces were placed, 0 without 7 free slots.
int backdrop_column_spawn(const uint8_t* record);
int backdrop_piece_step(GameObject& piece);

}  // namespace mira2
