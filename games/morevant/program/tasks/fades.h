// The screen fades among the system-task programs: the brightness fades of
// the display-control byte $7E:02F2 (programs 8 and 12) and the colour fades
// by the fixed colour's subtraction (programs 28, 32 and 108), with their
// helpers. A program starts with Y = its task offset and its parameter byte
// at $7E:0055 + Y; it sleeps through system_task_wait and ends itself.
#pragma once
#include <cstdint>

namespace morevant {

// Brightness up: $02F2 = 0 and the frame swap off; p = parameter >> 1 (at
// least 1) written back; then p frames of sleep, $02F2 += 1 and the swap on,
// until $02F2 is 15; the task ends.
[[noreturn]] void xr_task_fade_in();
// Brightness down: $02F2 = 15; p as above; p frames, $02F2 -= 1, until 0;
// the task ends (the swap is not touched).
[[noreturn]] void xr_task_fade_out();
// Colour fade in: the fixed colour subtracted from every layer ($65 = 0x9F),
// intensity 31 for one step and one more frame, full brightness, then 31
// down to 0, the swap on after each step; the window mask cleared at the end.
[[noreturn]] void xr_task_colour_fade_in();
// Colour fade out: $65 = 0x9F, intensity 0 up to 31.
[[noreturn]] void xr_task_colour_fade_out();
// The colour fade in without writing $65.
[[noreturn]] void xr_task_colour_fade_in_keep();

// Helpers (Y = the task offset where named).
// A = frames: the running task sleeps that many.
void xr_task_sleep();
// X = intensity, Y: $67 = X OR 0xE0, then (parameter byte) frames of sleep.
void xr_set_colour_step();
// Y: $64 = 0, $61 = 0x80, the parameter byte halved (at least 1).
void xr_colour_fade_params();
// Y: $65 = 0x9F, then xr_colour_fade_params.
void xr_colour_sub_setup();
// Y: the fade in's steps (above), then xr_colour_fade_end.
[[noreturn]] void xr_colour_fade_clear();
// X = the first intensity, Y: X up to 31, then xr_colour_fade_end.
[[noreturn]] void xr_colour_fade_full();
// $61 = 0; the task ends.
[[noreturn]] void xr_colour_fade_end();

}  // namespace morevant
