// What both of character 4's modules run: the shared motion moves with
// character 4's profile, its two throws and its victory.
#pragma once
#include "games/galvo/engine/characters/char4/char4.h"

namespace galvo {

FighterRecord& char4_fighter();
// What character 4 gives the shared moves: its tables, projectile type 5,
// the rising punch's speeds, its later ends.
const MotionProfile& char4_profile();
// The throws (attack kind 3): the punch throw, and the kick throw that
// hops backward and throws at the landing's event frame.
void char4_throw_body(FighterRecord& f);
// The same throws with the kick throw's hop (16.16, +y upward) kept where
// the module that runs them keeps it.
struct Char4Hop {
    int32_t vx, vy, ay;
};
void char4_throw_body_on(FighterRecord& f, Char4Hop& hop);

}  // namespace galvo
