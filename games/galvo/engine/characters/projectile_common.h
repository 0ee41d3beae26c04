// The steps the projectile types share: the start, the end and the release,
// and the run of one routine's four states.
#pragma once
#include <cstdint>

#include "games/galvo/engine/anim/anim_frames.h"
#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

// The current projectile.
EffectObject* current_projectile();

// Start (state 0) of a projectile of `type`: placed by the type's offset,
// its motion, boxes, attack record and animation taken, colour set by the
// type. The animation comes from the owner's side table word 17.
void projectile_start(EffectObject* p, uint8_t type);

// Runs the current projectile's state: 0 start, 1 `flight`, 2 end, 3 release
// (a state past 3 releases it too).
void projectile_states(uint8_t type, void (*flight)(EffectObject*));

// Animation `index` of the owner's animation array `array` (the owner's side
// table word 17 holds the address of a cell of array addresses), or null when
// the owner's side holds none.
const AnimFrame8* projectile_anim(const EffectObject* p, uint8_t array, uint8_t index);

// The owner may throw again.
void projectile_owner_release(EffectObject* p);

// `p` handed over by `owner`'s move as a projectile of `type`: in use, at
// the owner's position and facing, `strength` as its sub-type, made the
// owner's own projectile.
void projectile_hand_over(EffectObject* p, FighterRecord& owner, uint8_t type, uint8_t strength);

// A projectile of `type` handed over by `owner`'s move in a record of the
// 8-record pool; null (and nothing handed over) when the pool is full.
EffectObject* projectile_throw(FighterRecord& owner, uint8_t type, uint8_t strength);

}  // namespace galvo
