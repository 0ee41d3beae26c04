// Drawing layers and screens: the two frame records, the display layouts and
// screen kinds, the sprite, scroll and text layers, the status display.
#pragma once
#include <cstdint>

namespace vantrel {

// 0 the picture scaled to 7/8, 1 unscaled with top and bottom cropped, 2
// turned a quarter (from the card record).
extern uint8_t display_layout;
// 1: sprite entries 23 and 24 use bank 2. 0 at every pass.
extern uint8_t sprite_bank_variant;

// Display and drawing environments, both frame records, and the
// vertical-blank function (vblank_tick) through the platform layer's hook.
void display_setup();

}  // namespace vantrel
