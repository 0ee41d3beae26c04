// Small routines the whole game shares: the random numbers, the choice of a
// player to attack, the 32-way direction from one object to another, and the
// arithmetic of the game's 8-digit decimal numbers (scores, bonuses and
// high-score entries: one digit 0-9 a byte, most significant first).
// Enemy code calls the first three many times a frame: no division, no
// floating point.
#pragma once
#include <cstdint>

#include "games/mira2/framework/state/game_state.h"

namespace mira2 {

// Advances GameState's random word: r + (r rotated left by 2) + 14163.
void rand_next();

// A player in play chosen at random (the random word advances once), or the
// default target (state 128 at x 192, y 128) when none is in play.
const ObjectHead* pick_target_player();
// That default target: a fixed record (state 128 at x 192, y 128), for the
// callers that need a target when no player is there to aim at.
const ObjectHead* default_target();

// The direction 0-31 from a to b (0 +x, 8 +y, 16 -x, 24 -y), from their whole
// pixels; 0 when b is null.
int direction_to(const ObjectHead* a, const ObjectHead* b);

constexpr int kDecimalDigits = 8;

// 0 when b < a, 1 when they are equal, 2 when b > a.
int bcd8_compare(const uint8_t* a, const uint8_t* b);
// acc = acc + n; a carry out of the top digit is lost (the sum wraps).
void bcd8_add(uint8_t* acc, const uint8_t* n);
// acc = acc - n; a borrow out of the top digit is lost.
void bcd8_sub(uint8_t* acc, const uint8_t* n);

}  // namespace mira2
