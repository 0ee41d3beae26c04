// The battle engine's player task while the status panels are not in the
// tree: only what the game's road needs of it. Goes when its owner lands.
#pragma once

namespace galvo {

// The task of slot 2: every frame `player_task_frame`, then a frame's sleep.
[[noreturn]] void player_task();

// One frame of it:
// - a side in game over leaves at once (its continue countdown and name
//   entry are not in the tree): the side-enable mask is cleared, and once no
//   side is enabled the game-over caption may show (game-over mark 2);
// - while no side is enabled, START newly pressed on a pad starts a game for
//   that pad's side (pad 1: side 0, pad 2: side 1) as the title menu's start
//   does: the title-menu task replaces the task of slot 0.
void player_task_frame();

}  // namespace galvo
