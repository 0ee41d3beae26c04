// Three system-task programs that script events of particular stages: the
// screen flash and background switch (entry 96) and the camera-limit changes
// (entry 84) watch the camera; the event driver (entry 4) runs an event
// record (its address from ROM 00:$AB62 + 2 x parameter) through the wave
// swings of the moving scenery until the completion byte $1ED7 is set.
#pragma once

namespace morevant {

// Entry 96: once the scroll reaches 0x400 (at once when it is past 256
// already: no flashing), BG designation bit 1 flashes for 63 frames, then
// the screens, the two graphics requests and the BG2 map and mode shadows
// switch.
[[noreturn]] void xr_task_flash_and_switch_bg();
// Entry 84: the lower limit 0x500 with vertical follow frozen, the left
// limit freed at 0x180, follow back at 0x700 with the limit's high byte 5,
// then the vertical window narrowed from 96 to 16; with $028F set only the
// lower limit 0x580.
[[noreturn]] void xr_task_camera_limits();
// Entry 4: the event driver.
[[noreturn]] void xr_task_event_driver();
// Y = the task offset: the event record set up (D = its address); A = 2 x
// the task's parameter.
void xr_task_event_setup();

}  // namespace morevant
