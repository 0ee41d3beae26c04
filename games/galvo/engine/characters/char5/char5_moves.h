// The move bodies of character 5 that both modules run, each on the work
// area of the fighter's module, with what differs between them (the ends,
// the directions of the throws, the air version of the spinning kick, the
// computer's air-attack bytes) chosen by the fighter's control.
#pragma once
#include <cstdint>

#include "games/galvo/engine/characters/char5/char5.h"

namespace galvo {

constexpr uint8_t kChar5VictorySet = 40, kChar5SpinStartSet = 41, kChar5SpinLandSet = 43;
constexpr uint8_t kChar5FlurrySet = 44, kChar5ProjectileSet = 47;
constexpr uint8_t kChar5GroundSpinSets[3] = {42, 45, 46}, kChar5AirSpinSets[3] = {48, 49, 50};

// The hit stop at the head of an attack body: true while it counts; the
// frames left after this one go into `dive_hit`.
bool char5_hit_stop(FighterRecord& f);

// The spinning kick, the projectile throw, by step.
void char5_spin_body(FighterRecord& f);
void char5_projectile_body(FighterRecord& f);

// The standing throw from its step `first` (the pad's 1, the computer's
// 3): the finish at an event with bit 0x80, 10 frames, the recovery.
void char5_throw_steps(FighterRecord& f, uint8_t first);

// The air throw and the diving kick (attack kind 2, punch and kick).
void char5_air_throw_body(FighterRecord& f);
void char5_dive_body(FighterRecord& f);

}  // namespace galvo
