// The looping attack (the special move of weapon kind 1), in the player's
// task: once no attack object is alive, eight looping shots (type 22,
// numbers 7 down to 0; fewer when slots are missing, the higher numbers
// first) 28 pixels above the player, each starting 3 frames after the one
// before; three white flashes of the screen, 63 frames, the wait for $14E3,
// 33 frames. A shot rises, wobbles sideways, drops, flies a scripted loop of
// direction turns (its facing parity flipped halfway), then flies on
// straight until it leaves the view.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kLoopType = 22;
constexpr uint8_t kLoopShots = 8, kLoopStartGap = 3, kLoopAbovePlayer = 28;
constexpr uint8_t kLoopStepSet = 0x48;
constexpr uint8_t kLoopFlashes = 3, kLoopHoldFrames = 63;
constexpr int16_t kLoopStartFeedback = 59, kLoopFeedback = 60;
// Shot fields: the flight state, its frames left, the number kept.
constexpr uint32_t kLoopState = 0x0F, kLoopLeft = 0x2D, kLoopNumber = 0x2F;
constexpr uint8_t kLoopLastState = 16;

[[noreturn]] void xr_special_loop();
void xr_loop_spawn();
// Type 22's start: never returns.
[[noreturn]] void xr_loop_shot_entry();
// A = 0 the first shot's animation, else by the number.
void xr_loop_shot_init();
// One frame of the flight (the object ends inside it); A = 1.
void xr_loop_shot_step();
void xr_loop_shot_nudge();

}  // namespace morevant
