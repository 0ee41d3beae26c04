/*
 * Moves objects by adding signed 8.8 steps, taken from their velocity or a motion table entry, to
 * their 16.16 coordinates.
 */
#include "games/galvo/engine/anim/motion.h"

#include "games/galvo/engine/core/hot_state.h"

namespace galvo {

namespace {

// An 8.8 step added to a 16.16 position.
void add_step(int32_t& position, int16_t step) {
    // The factor 256 aligns the fractions: a step of 0x0180 (1.5) adds 0x18000. Unsigned
    // arithmetic makes negative steps and overflow wrap.
    position = int32_t(uint32_t(position) + uint32_t(int32_t(step)) * 256u);
}

}  // namespace

void obj_move(EffectObject* obj) {
    add_step(obj->x, obj->vx);
    add_step(obj->y, obj->vy);
}

void player_move() { obj_move(hot_state().current_fighter.get()); }

void obj_move_accel(EffectObject* obj) {
    // Velocity changes first, so this call already moves by the new value.
    obj->vx = int16_t(obj->vx - obj->ax);
    obj->vy = int16_t(obj->vy - obj->ay);
    obj_move(obj);
}

void obj_move_accel_current() { obj_move_accel(hot_state().current_fighter.get()); }

void obj_move_table(EffectObject* obj) { obj_move_table_apply(obj, obj->motion.get(), int8_t(obj->index)); }

void obj_move_table_apply(EffectObject* obj, const MotionStep* table, int8_t entry) {
    add_step(obj->x, table[entry].dx);
    add_step(obj->y, table[entry].dy);
}

}  // namespace galvo
