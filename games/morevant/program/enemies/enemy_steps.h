// The small steps every enemy routine of this folder takes on the current
// object (D): the task waits, a step script started from a constant pair,
// a random byte, the free-slot list read by a position the caller keeps, and
// the every-fourth-frame test of the frame counter and the pass's slot index.
#pragma once
#include <cstdint>

#include "games/morevant/port/tasks/object_tasks.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/rules/random_numbers.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/sprites/anim_scripts.h"

namespace morevant::enemy {

constexpr uint32_t kFrameCounter = 0x02C3, kPassSlot = 0x02C6;
constexpr uint32_t kFreeListBase = 0x13F1, kFreeListTop = 0x1443;
constexpr uint32_t kDifficultyLevel = 0x027C, kStageNumber = 0x028D;

// One frame, or `frames` frames (0 counts as 256).
inline void next_frame() { object_task_wait(0, 0); }
inline void wait_frames(uint32_t frames) { object_task_wait(1, frames); }
[[noreturn]] inline void wait_forever() {
    for (;;) next_frame();
}

// The step script of the list at high:low, from its first entry.
inline void set_params(uint8_t high, uint8_t low) {
    *reg_x.w = high;
    *reg_y.w = low;
    xr_obj_set_params();
}

inline uint8_t random_byte() {
    xr_random_next();
    return *reg_a.b;
}

// The word at list position y of the free-slot list, y then stepped up.
inline uint16_t free_list_take(uint16_t& y) {
    const uint16_t slot = cells::w(kFreeListBase + y);
    y = static_cast<uint16_t>(y + 2);
    return slot;
}

// Whether this frame is the object's every-fourth one ((frame counter + slot
// index) AND 3 = 0, an 8-bit add).
inline bool fourth_frame() {
    return ((cells::b(kFrameCounter) + cells::b(kPassSlot)) & 3) == 0;
}

// The type's live count (the table at $1A9A).
inline uint8_t& live_count(uint8_t type) { return cells::b(0x1A9A + type); }

}  // namespace morevant::enemy
