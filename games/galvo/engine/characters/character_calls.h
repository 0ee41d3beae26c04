// The engine's calls of the current character: each runs the routine of a
// word of a side's `FighterTable`, which the side's module filled at the
// fighter's start. A word that holds no routine (a table no module filled)
// or the module's filler (its own init) runs nothing and answers 0.
#pragma once
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

// On the current fighter's side: word 5, the command recognisers of every
// running frame; words 1 to 3, the standing, crouching and airborne attack
// checks (nonzero: the character started a move); word 6, the body of action
// 6; word 18, a computer fighter's jump attack (negative: the jump ends).
void input_track();
int32_t stand_check();
int32_t crouch_check();
int32_t air_check();
void special_move();
int32_t cpu_attack_start();

// On side `side`: word 4, the buffered special start at a move's end
// (nonzero: it started); word 7, the body of action 5, called with the side,
// the frame count and the fighter, which the routines find in the engine's
// current fighter themselves.
int32_t move_end_check(int32_t side);
void normal_attack(int32_t side, int32_t frames, FighterRecord* fighter);

}  // namespace galvo
