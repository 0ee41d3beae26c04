// The move bodies both of character 9's modules run, with what differs
// between them (the motion constants, the work layout, the end of a move,
// how the projectile is handed over) given by the module.
#pragma once
#include <cstdint>

#include "games/galvo/engine/characters/char9/char9.h"

namespace galvo {

FighterRecord& char9_fighter();

// The end of a move back to standing: the pad-driven routine or the
// computer's.
void char9_end_stand(const FighterRecord& f);

// The projectile (`low` 0 the first, 1 the low one) by `step`: the throw
// pose, the object at its last frame, the recovery. The pad-driven module
// counts the recovery in `timer` and hands the object its pixel position;
// the computer's counts it in `count`, hands it the full position and makes
// it the engine's current projectile.
void char9_projectile_body(FighterRecord& f, int low);

// The rising attack by `step` and `substep`, on the motion record and the
// rise-sound timer of the module's work layout, with the module's
// horizontal slowdown.
template <class Work>
void char9_rise_body(FighterRecord& f, Work& w, int32_t rise_ax);

// The leap by `step`, with the module's motion rows.
void char9_leap_body(FighterRecord& f);

// The throw after its grab: step `first` waits for the frame with an event
// code and throws, step `first` + 1 turns round at the last frame and ends.
void char9_throw_steps(FighterRecord& f, uint8_t first);

}  // namespace galvo
