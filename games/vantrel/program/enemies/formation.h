// Formation flyers: path planes with the formation-flyer bit that the
// spawner keeps coming while the stage's formation stream runs. Each enters
// from a side, steers toward the player in 16 headings for a time set by the
// stage, then flies straight off.
//
// Their counters: 21 entry frames, then the steering interval; 22 the
// heading as the move tables take it; 23 the frame parity of the moves; 24
// the pattern 0-2; timer16 the frames of steering left; b37 the last turn.
#pragma once
#include <cstdint>

#include "games/vantrel/program/enemies/objects.h"

namespace vantrel {

// State 0 (from path_plane_start), state 1 and state 2.
void formation_start(int row);
void formation_enter(int row);
void formation_fly(int row);
// One step by the pattern's move table: 1 when the flyer left the playfield.
int formation_move(EnemyObject& o);
// Heading + 1 (turn 1) or - 1 (turn 2), remembered as the last turn; drawn.
void formation_turn(EnemyObject& o, uint8_t turn);
// A flyer gone: the stream sends another while it has fewer than it wants.
void formation_gone();
// The steering decision of the flyer's heading (turns or not, and draws).
void formation_steer(EnemyObject& o);

}  // namespace vantrel
