// Motion in 16.16 positions from 8.8 velocities and motion tables; every
// addition wraps in 32 bits.
#pragma once
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

void obj_move(EffectObject* obj);                 // position += velocity
void player_move();                               // obj_move on current_fighter
void obj_move_accel(EffectObject* obj);           // velocity -= deceleration, then obj_move
void obj_move_accel_current();                    // obj_move_accel on current_fighter
void obj_move_table(EffectObject* obj);           // the object's table at its `index`
void obj_move_table_apply(EffectObject* obj, const MotionStep* table, int8_t entry);

}  // namespace galvo
