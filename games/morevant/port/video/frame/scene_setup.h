// When the video layer's state is set up: before every run of the game, when
// the program starts a scene, when a run is left; the display's two buffers;
// and the small helpers the program and the frame composer call (the scroll
// latch, the HDMA windows, an empty hook).
#pragma once
#include <cstdint>

namespace morevant {

// The two buffers' environments as main sets them up: buffer 0 draws at
// (0, 0) and shows (0, 256), buffer 1 draws at (0, 256) and shows (0, 0);
// drawing areas 256 x 232 whose clip starts 12 lines down (height 220),
// display areas 256 x 240 moved by the screen position setting; both clear
// to black.
void display_environments_set_up();

void reset_game_state();
void reset_tile_prims();
void set_scene_display();
// The renderer settings of the mode-7 plane's scenes 3 and 4 (their scene
// set-up without its sound bank and data block): the rotated grid's quads,
// the window rectangles, the sprite slot and the cleared character flags.
void plane_scene_display();
void latch_bg_scroll();
void emulate_hdma_windows();
[[noreturn]] void abort_to_main();
void port_noop_hook(int32_t a, int32_t b, int32_t c, int32_t d);

}  // namespace morevant
