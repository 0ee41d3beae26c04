// What the effect types share: the random draws, the handlers' register
// rules, the spawners' slot set-up and the few object steps every type runs
// on A0.
#pragma once
#include <cstdint>

#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/program/objects/game_object.h"
#include "games/tallowmere/program/objects/object_handle.h"

namespace tallowmere {

// A random draw: reads random word A5+`word` and then adds the calling
// site's `step` to the stored word (16-bit wrap-around).
uint16_t effect_random(uint16_t word, int step);

// A spawner's slot: the allocator's slot in A1 (C clear), made active with
// the type word; false (C set, nothing made) when the pool is empty. D0-D6
// and A0 keep their values.
bool effect_take_slot(M68kRoutine alloc, uint16_t type);
// The position words X +10, height +14, depth +18 of the slot in A1.
void effect_place(uint32_t o, uint16_t x, uint16_t height, uint16_t depth);
// The position from D0, D1, D2.
void effect_place_d012(uint32_t o);

// Object steps on the object `o` (A0 is set to it; the step's scratch
// registers are lost). The animation step and the Y moves answer their carry.
void effect_anim_set(uint32_t o, uint32_t table, int sequence);
bool effect_anim_step(uint32_t o);  // true when the sequence has ended
void effect_run(uint32_t o, M68kRoutine step);
bool effect_move_y_carry(uint32_t o, M68kRoutine move);  // true on a carry out of Y
void effect_motion_a(uint32_t o, uint16_t table);
void effect_motion_b(uint32_t o, uint16_t table);
// The motion table's second component as the upward speed: +24 := +28, +28 := 0.
void effect_z_speed_up(uint32_t o);
// Height or depth word below 0.
inline bool effect_below_floor(uint32_t o) { return obj_ws(o, obj::y_pixel) < 0; }
// The draw on list 3.
void effect_draw(uint32_t o);

}  // namespace tallowmere
