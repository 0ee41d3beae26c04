// Power-up items: the kind-2 objects a completed group leaves (or the stage
// script places). An item drifts down with the ground, or follows a script,
// until the ship touches it; then it pays 1000 points, shows its score and
// takes effect. Items cannot be shot.
//
// Their fields: motion bits 0-2 the effect, bit 3 taken, bit 4 scripted
// flight, bit 5 mirrored script, bit 7 the extra ship a group left; state 0
// flying, 1 taken; counter 21 the score picture's frames, 22 1 for the item
// that keeps the fire-stop timer, 23 the frames to the item picture, 24 the
// item picture (a scripted item's step timer).
#pragma once
#include <cstdint>

#include "games/vantrel/program/enemies/objects.h"

namespace vantrel {

// Effects.
constexpr uint8_t kEffectDestroyAll = 0;
constexpr uint8_t kEffectPoweredShot = 1;
constexpr uint8_t kEffectEscorts = 2;
constexpr uint8_t kEffectFireStop = 3;
constexpr uint8_t kEffectExtraShip = 4;
constexpr uint8_t kEffectExtraLoop = 5;
constexpr uint8_t kEffectNothing = 6;

// The fire stop's seconds and frames still to run.
extern uint8_t fire_stop_seconds;
extern uint8_t fire_stop_frames;

// The kind-2 entry of the object task: state 0 item_fly, else item_taken.
void item_step(int row);
void item_fly(int row);
void item_taken(int row);
// The effect of motion & 7 on the current object.
void item_effect(int effect);
// The keeper's frame of the fire stop.
void fire_stop_tick(int row);

}  // namespace vantrel
