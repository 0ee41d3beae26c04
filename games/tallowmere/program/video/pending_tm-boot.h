// Stand-ins for what the start-up and the task kernel provide (texture pages,
// empty-tile codes, task operations), so that the video code builds and runs
// on its own until they are merged.
#pragma once
#include <cstdint>

namespace tallowmere {

// The 128 texture pages of 256 x 256 4-bit texels the graphics files fill.
extern uint8_t TexturePages[128][0x8000];

// The empty-tile code of scroll layer 1, 2 or 3 (`empty_tiles_set`).
uint16_t empty_tile_code(int32_t layer);

// Task operations on M68kRegs: D0 low byte = slot offset, A0 = entry
// (`task_create`); D0 low byte = frames (`task_sleep`); `task_exit` does not
// return to its caller in the kernel.
void task_create();
void task_sleep();
void task_exit();

}  // namespace tallowmere
