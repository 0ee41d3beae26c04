// The battle engine's player task while the status panels are not in the
// tree: only what the game's road needs of it. Goes when its owner lands.
#pragma once
#include <cstdint>

namespace galvo {

// Bit side + 1 while that side's continue countdown runs.
extern uint8_t continue_mask;

// The continue countdown: 9 units of 80 frames, sound 35 a unit.
constexpr int16_t kContinueUnits = 9;
constexpr uint16_t kContinueUnitFrames = 80;
constexpr int32_t kContinueUnitSound = 35;

// The task of slot 2: every frame `player_task_frame`, then a frame's sleep.
[[noreturn]] void player_task();

// One frame of it:
// - a side in game over leaves at once (its name entry is not in the tree):
//   the side-enable mask is cleared, and once no side is enabled the
//   game-over caption may show (game-over mark 2);
// - in the continue phase, once the continue screen waits (its step 5), the
//   continuing side, out of play, counts its continue down (its mask bit set
//   while it runs); START during it continues: the join request, the
//   side-enable bit and the continued flag;
// - during a fight a side that does not play pressing START asks to join
//   (the join request, 1 for side 0, 2 for side 1).
void player_task_frame();

}  // namespace galvo
