// The seat markers of a boardable wreck: three consecutive pool-A slots
// owned by the body, one per seat, that follow it at their seat's offset.
// Marker 1 always shows; marker 2 only with two or more players in the game,
// marker 3 only with three.
#pragma once
#include <cstdint>

#include "games/mira2/objects/emitters/emitters.h"
#include "games/mira2/objects/engine/game_object.h"

namespace mira2 {

// Three markers (params first_param .. + 2) of `kinds` on `body`, named by
// the body's marker fields; 1, or 0 when three consecutive slots are not
// free (nothing is made).
int seat_markers_place(GameObject& body, const ObjectDescriptor kinds[3], int16_t first_param);

// One frame of marker `seat` (0-2): false when the marker ended (the body is
// free or destroyed).
bool seat_marker_follow(GameObject& marker, int seat, const OffsetPair* const seat_offsets[3]);

}  // namespace mira2
