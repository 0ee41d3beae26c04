// The list-F objects that bring bosses of list A onto the stage. The light
// column (type 108) and the twin column (type 48) come down from a fixed
// point of the screen leaving a trail of rising light pieces (type 196); at
// the floor the first makes the parrying boss (list-A type 44), the second a
// linked pair of list-A type-68 objects, and both fade with five more light
// pieces. The boss pair (type 152) brings in two linked list-A type-136 bosses
// from both sides of the screen and shows their common vitality. Each sets the
// boss-fight byte and the camera lock at once.
//
// A boss that list A has no room for at the floor is taken from the other
// half of the list, and when both halves are full the column holds at the
// floor and tries again each frame: the fight flags and the camera lock are
// set already, and only the boss can clear them. The twin column takes its
// pair whole: with room for one only it holds the same way. The boss pair
// comes only whole: it waits until list A has room for both.
#pragma once
#include <cstdint>

#include "games/tallowmere/program/machine/work_ram_cells.h"

namespace tallowmere {

// Type handlers (A0 = the slot; A0 and D7 kept).
void obj_type_f108();
void obj_type_f48();
void obj_type_f196();
void obj_type_f152();

namespace boss_entry {
constexpr uint16_t kLightColumn = 108, kTwinColumn = 48, kLightPieceType = 196, kBossPair = 152;
constexpr uint16_t kParryBossType = 44, kTwinType = 68, kPairType = 136;
constexpr uint32_t pieces_left = 105;  // byte: light pieces of the fade
constexpr uint32_t frames = 106;       // word: frames since the start (type 108)
constexpr uint32_t next_piece = 116;   // word: frames to the next light piece
constexpr uint32_t first_boss = 96;    // long (types 48 and 152)
constexpr uint32_t second_boss = 100;  // long
}  // namespace boss_entry

}  // namespace tallowmere
