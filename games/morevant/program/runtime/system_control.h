// The small system routines the game's system tasks call at a mode change:
// the sound interface's control commands, the sprite table's and the work
// area's clears, the other system tasks stopped, the per-frame interrupt's
// enable image, forced blank and full brightness, and the scroll state
// cleared. Plain routines over the emulated machine, without state of their
// own; A, X and Y pass through them.
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint32_t kInterruptEnable = 0x02F1;  // $7E: the value kept for the I/O image $4200
constexpr uint32_t kDisplayControl = 0x02F2;   // $7E: bit 7 forced blank, bits 0-3 brightness

// sound_command with 0xF0, 0xF1 and 0xF2.
void xr_sound_command_f0();
void xr_sound_command_f1();
void xr_sound_command_f2();
// $F100-$F2FF = 0xE0 and $F300-$F31F = 0, each from the top address down.
void xr_clear_sprite_table();
// The state bytes of system tasks 1-6 = 0 (free); task 0 keeps its own.
void xr_stop_system_tasks();
// $031E-$1FB1 = 0, from the top down (every object slot freed with them).
void xr_clear_game_ram();
// I/O image $4200 = $02F1 OR 0x80, or $02F1 AND 1; $02F1 is not changed.
void xr_nmi_enable();
void xr_nmi_disable();
// $02F2 |= 0x80, and the same value into the display-control image $2100.
void xr_force_blank();
// $02F2 = 0x0F; the image is left to the next per-frame interrupt.
void xr_set_full_brightness();
// The scroll and background position words: $15DC-$15E3, $1732-$1739,
// $1888-$188F, $19B4-$19DB every second word, then the 33 words from $19E4
// down to $19A4 ($19A4-$19E5).
void xr_clear_scroll_state();

}  // namespace morevant
