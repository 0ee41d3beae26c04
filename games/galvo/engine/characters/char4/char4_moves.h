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

}  // namespace galvo
