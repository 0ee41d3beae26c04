// The runner of the eight-slot projectile pool and the table-format
// animation step of any object (8-byte frames).
#pragma once
#include <cstdint>

#include "games/galvo/engine/anim/anim_frames.h"
#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

extern uint8_t projectile_slot;  // the slot being run, 0-7

// Each record in use, slot 0 first, as the current projectile: it takes its
// owner's rules edition and runs the routine of its type.
void projectiles_run();

// The frame timer counts down; from 1 the next frame loads (a jump frame,
// negative attribute, moves by its jump count).
void obj_anim_step_table(EffectObject* obj);
void obj_anim_set_table(EffectObject* obj, const AnimFrame8* frame);

}  // namespace galvo
