// The fake module's picture: a small game frame of console-style primitives in
// its own memory, drawn through the platform layer's ordering-table draw.
#pragma once
#include <cstdint>

namespace fake_game {

// Uploads the module's texture and palettes and sets up its 320 x 240 display.
void picture_init();
// Builds and draws one frame: a background, a cursor the pad moves, a bar per
// life and the play's progress; presenting it waits for the vertical blank.
void picture_draw(int frame, uint16_t buttons_pressed);
// Where the pad has moved the cursor (for tests).
int cursor_x();
int cursor_y();

}  // namespace fake_game
