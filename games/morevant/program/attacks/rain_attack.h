// The rain attack (the special move of weapon kind 0), in the player's task:
// four bolts (type 19, numbers 0-3) fall from the top of the view onto the
// player, 1, 5, 9 and 13 frames after they are made, and vanish 32 pixels
// above it; once every attack slot is free again eight shots (numbers 4-11)
// fly out from 14 pixels beside the player, four right and four left, and
// vanish out of view. Feedback patterns 54 with the bolts and 56 with the
// shots; the slot-52 screen effect with the bolts.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kRainType = 19;
constexpr uint8_t kRainBolts = 4, kRainEnd = 12;
constexpr uint8_t kRainShotSide = 14, kRainBoltReach = 32;
constexpr int16_t kRainBoltFeedback = 54, kRainShotFeedback = 56;

[[noreturn]] void xr_special_rain();
// A = 0 with all four bolts made, 1 when a slot was missing.
void xr_rain_spawn_bolts();
void xr_rain_spawn_shots();
// Type 19's routine by A: 0 its start, 2 its per-frame handler (the timer),
// 1 the slot given back and the task ended.
void xr_rain_bolt_run();
void xr_rain_bolt_init();
// One frame's move: A = 1 while the object lives (it ends inside otherwise).
void xr_rain_bolt_step();

}  // namespace morevant
