// The first phase of every play frame and the spawn list's scan: the frame is
// held while the world is held or a pause menu is open, the draw lists start
// empty, the planes stream, the stage events the scroll has reached run, and
// the spawn records that have come into range spawn their objects.
#pragma once

#include "games/mira2/objects/frame_chain.h"

namespace mira2 {

// The frame's first phase: the players' phase next, or null when a stage
// event ended the stage.
PhaseRoutine world_frame_begin();

// Spawns the records of the stage's spawn list that lie in range of the
// scroll position (with first_fill set, the whole first screen).
void spawn_list_scan();

}  // namespace mira2
