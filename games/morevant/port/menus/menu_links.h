// What the menus call of the translated program and of the video layer: the
// program's copy of a key assignment into the game's button cells, the
// leave of a run from a menu (the run marked as aborted, abort_to_main), and
// pad 1's buttons pressed in the frame the composer read last.
#pragma once
#include <cstdint>

namespace morevant {

// The translated program's routine (program/): the game's button bytes of
// key-assignment code `code` (even, 0-22) into the game's four button cells.
void apply_key_assignment(uint8_t code);
// The rest is menu_links.cpp's, over the video layer's cells.
// The run marked as aborted, then abort_to_main (it does not return).
[[noreturn]] void leave_run_from_menu();
// Pad 1's buttons down in the frame the composer read last and up in the one
// before.
uint16_t menu_pressed_buttons();
// Pad 1's and pad 2's buttons held in that frame (pad 2 in the high half).
uint32_t menu_held_buttons();

}  // namespace morevant
