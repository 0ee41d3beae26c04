// The dropper (type 0x9F) and its falling column (type 0xA0). When the
// player passes in the 0x60-pixel band below it and within its x range, the
// dropper makes a column of n drops (pick list 0x9C) in n reserved slots, all
// or none, then rests 127 frames and a pick of list 0x9E. The drops start
// one after another (the first creeping 127 frames), fall a pixel a frame and
// vanish at the first map hit.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint8_t kDropperType = 0x9F, kDropType = 0xA0;
constexpr uint16_t kDropProbeList = 0xD31B ^ 0x8000;

[[noreturn]] void xr_obj_dropper_start();
// 1 when nothing was released this frame, 0 after a release.
int xr_obj_dropper_try_release();
[[noreturn]] void xr_obj_drop_start();
void xr_obj_drop_init();
void xr_obj_drop_hook();

}  // namespace morevant
