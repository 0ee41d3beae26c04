// The small steps the shots' routines are made of: waits, animation scripts,
// sounds, the velocity, motion and step tables by entry, and a slot of the
// second free list taken for a small object a shot makes (the slot's type
// counted, as every spawn into that list counts it, so that its release
// balances).
#pragma once
#include <cstdint>

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/port/tasks/object_tasks.h"
#include "games/morevant/program/combat/combat_flags.h"
#include "games/morevant/program/combat/group_slots.h"
#include "games/morevant/program/motion/direction_steps.h"
#include "games/morevant/program/motion/movement.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/sprites/anim_scripts.h"

namespace morevant::shots {

inline void next_frame() { object_task_wait(0, 0); }
// n frames (1 the next; 0 counts as 256).
inline void wait_frames(uint8_t n) { object_task_wait(1, n); }
inline void script(uint8_t high, uint8_t low) {
    *reg_x.w = high;
    *reg_y.w = low;
    xr_obj_set_params();
}
// The script at byte offset `entry` of the table high:low.
inline void script_entry(uint8_t entry, uint8_t high, uint8_t low) {
    *reg_a.w = entry;
    *reg_x.w = high;
    *reg_y.w = low;
    xr_obj_set_params3();
}
inline void velocity_x(uint8_t entry) {
    *reg_a.w = entry;
    xr_obj_set_vel_x_from_table();
}
inline void velocity_y(uint8_t entry) {
    *reg_a.w = entry;
    xr_obj_set_vel_y_from_table();
}
inline void motion(uint8_t entry) {
    *reg_a.w = entry;
    xr_obj_set_motion_from_table();
}
// One step of the step group `group` along the direction +0x11.
inline void step(uint8_t group) {
    *reg_a.w = group;
    xr_obj_step_by_table();
}
// Whether the last test's Z is set.
inline bool z_set() { return cells::flag(kFlagZ); }

// A slot of the second free list for an object of `type` (state 12, the
// type counted); 0 when the list is empty.
inline uint32_t take_second_list_slot(uint8_t type) {
    xr_alloc_group_a_slot();
    if (n_set()) return 0;
    const uint32_t slot = *reg_x.w;
    obj::at(slot, obj::kState) = 12;
    obj::at(slot, obj::kType) = type;
    ++cells::b(kTypeLiveCounts + type);
    return slot;
}

}  // namespace morevant::shots
