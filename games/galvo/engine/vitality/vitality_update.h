// The turn of a changed vitality into a reaction or a knock-out, and the
// pending damage of throws; the hit feedback that drives the per-side
// vibration patterns.
#pragma once
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

// On the current fighter, at the end of every run frame.
void player_vitality_update();
// The current fighter's vitality fell below 0.
void knock_out();
// Applies the current fighter's pending damage now.
void pending_damage_apply();

// The vibration pattern of hit type `type` (255, 254 and 253 are -1 to -3)
// for the side the blow concerns; `flag` is passed on.
void hit_feedback(FighterRecord* f, int32_t type, int32_t flag);
// The pattern alone.
int32_t hit_feedback_pattern(const FighterRecord* f, int32_t type);

}  // namespace galvo
