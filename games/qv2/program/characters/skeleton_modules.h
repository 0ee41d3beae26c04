// The human-player modules of characters 8 to 11, whom a player cannot choose
// in the first edition: skeletons whose every action word is no_move, so that
// such a fighter stands and walks under the engine's common states but never
// starts a move, never throws and never takes a special. Each names its
// character's own tables (throw boxes, hold points, animation sets, body
// boxes).
#pragma once
#include <cstdint>

namespace qv2 {

// no_move in the three routine kinds of the side table's words: it does
// nothing and answers 0.
void no_move();
uint8_t no_move_check();
int8_t no_move_air_check();

// The skeleton descriptor's length: words 0 to 17.
constexpr int kSkeletonWords = 18;

void char8_skeleton_init();
void char9_skeleton_init();
void char10_skeleton_init();
void char11_skeleton_init();

}  // namespace qv2
