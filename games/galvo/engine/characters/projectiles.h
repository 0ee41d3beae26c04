// The routines of the seven projectile types, run by the projectile runner on
// the current projectile through the projectile routine table, and the two
// item objects of character 11 run through the effect type table (types 40
// and 180) on the current effect object. Each projectile routine steps a
// four-state machine: 0 start, 1 flight, 2 end, 3 release.
#pragma once
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

void projectile0_routine();  // character 0, flies straight
void projectile1_routine();  // character 7, flies straight
void projectile2_routine();  // character 7, stays on its owner
void projectile3_routine();  // character 3, flies straight
void projectile4_routine();  // character 9, flies straight, with a low variant
void projectile5_routine();  // character 4, flies straight
void projectile6_routine();  // character 5, flies straight

void knocked_item_routine();  // effect type 40: the item knocked off a fighter
void item_follow_routine();   // effect type 180: the item character 11 wears

// The states of a projectile.
constexpr uint8_t kProjectileStart = 0, kProjectileFlight = 1, kProjectileEnd = 2, kProjectileRelease = 3;

}  // namespace galvo
