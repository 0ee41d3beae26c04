// Do-nothing stand-ins for the start-up's and the kernel's members
// (pending_tm-boot.h).
#include "games/tallowmere/program/video/pending_tm-boot.h"

namespace tallowmere {

alignas(16) uint8_t TexturePages[128][0x8000];

uint16_t empty_tile_code(int32_t layer) { return layer == 1 ? 0xC020 : layer == 2 ? 0x4800 : 0x1B00; }

void task_create() {}
void task_sleep() {}
void task_exit() {}

}  // namespace tallowmere
