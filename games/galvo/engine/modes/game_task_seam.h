// The game's task while the attract cycle is not in the tree: in place of
// its demonstration, the title menu's start of a one-player game in which no
// side is enabled, so that both sides are computer fighters and fight round
// after round, match after match. A START on a pad (the player task) starts
// a game for that pad's side as the title menu does. Goes when the game
// modes land.
#pragma once

namespace galvo {

// The task routine (engine/objects/resets.h restarts it): runs the body a
// test gives (`pending::game_task_body`) when one is set.
void game_task();

}  // namespace galvo
