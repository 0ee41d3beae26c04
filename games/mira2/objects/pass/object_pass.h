// The object pass of the frame chain, and the object task that steps the
// players, their shots and every object pool in cut scenes (task slot 1).
#pragma once

#include "games/mira2/objects/frame_chain.h"

namespace mira2 {

// The last phase of a play frame: the ambient soldiers, the boarding
// counters, pool A and the pool B run, the draw lists into the sprite list,
// the stage's palette cycling, the live-count limits and the frame wait.
// Gives world_frame_begin, or stage_clear when an object's frame gave 0 (the
// rest of the pools then waits for the next frame).
ChainStep object_pass();

// The cut scenes' task: forever the players' phases (which end the chain
// while chain_stop is set), the shot pass, every used slot of both runs,
// the draw lists, the players' display step, the sprite list and the wait.
void object_task();

// One frame of the object task (its loop's body, the wait included).
void object_task_frame();

// The live-count limits from the stage's bases and players_in_game.
void live_limits_update();

}  // namespace mira2
