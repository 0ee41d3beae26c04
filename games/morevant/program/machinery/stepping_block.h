// The stepping block (type 0x9D): when the camera is low enough (y 0x260 or
// more) and the player near, it comes out of its place in 8-pixel steps (2,
// or 3 for a non-zero +0x07) with its animation, plays its middle animations
// while fully out (held 2 x the level's time between them), goes back the
// same way and rests 60 frames, over and over. Moving, it kills what its hit
// test finds (a class from its graphics frame) and touches the player;
// fully out it is a solid body. Left of the camera and out of view it is
// released.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kSteppingBlockType = 0x9D;
constexpr uint32_t kStepHolds = 0xD1AB, kStepOutScripts = 0xD1AF, kStepHeldScripts = 0xD1B3, kStepBackScripts = 0xD1B7;
// Fields.
constexpr uint32_t kStepOut = 0x2D, kStepSolid = 0x2E, kStepHold = 0x3B;

[[noreturn]] void xr_obj_step_block_start();
void xr_obj_step_block_hook();
void xr_obj_step_y_8();

}  // namespace morevant
