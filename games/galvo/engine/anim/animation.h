// Animation steps of the three formats and the fighters' animation sets.
#pragma once
#include <cstdint>

#include "games/galvo/engine/anim/anim_frames.h"
#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

// Table format, on `current_fighter` (24-byte frames).
void player_anim_step();
void player_anim_set(uint8_t animation, uint8_t variant);
void player_anim_set0(uint8_t animation);
// Shows `frame` (a 24-byte table frame) on `current_fighter`.
void player_frame_set(const uint8_t* frame);
void player_anim_set_facing(uint8_t animation);
// The held `current_fighter` at its holder's hold point, in animation 31.
void player_follow_holder();

// Linked format.
void obj_anim_set(const AnimFrameLinked* frame, EffectObject* obj);
void obj_anim_set_index(const AnimFrameLinked* frames, uint8_t index, EffectObject* obj);
void obj_anim_step(EffectObject* obj);
void obj_anim_load(EffectObject* obj);

}  // namespace galvo
