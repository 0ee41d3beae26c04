// The mode-7 renderer: BG1 drawn into the off-screen area at (320, 0), saved
// there as a 15-bit texture when drawing switches back (the environment
// packet), and drawn again as the rotated and zoomed plane of scene 2's
// stages or as the zoomed capture of the title and attract screens; scenes 3
// and 4 draw the rotated grid instead.
#pragma once
#include <cstdint>

#include "games/morevant/port/video/video_state.h"

namespace morevant {

void draw_mode7(FrameBuffer& buffer);
void draw_rotated_grid(FrameBuffer& buffer);
// The colour of all grid primitives (the brightness of scenes 3 and 4).
void set_grid_colour(uint8_t red, uint8_t green, uint8_t blue);
// The grid of the rotated plane of scenes 3 and 4 (41 rows in scene 4, 38 in
// scene 3) over the 128 x 128 byte map at VRAM byte $4000.
void init_grid_prims();

// The zoom of the mode-7 matrix: 65536 / (direct page word $42 >> 1), 0 when
// that is 0 (the title's and the attract screens' zoomed capture).
int32_t mode7_zoom();
// The size of scene 2's rotated plane in 256ths of the capture: the
// rotating layer's scale word $42 halved, so that the plane grows as its
// owner raises the word (its zoom in, up to 0x1D0: 0.9 of the capture) and
// shrinks as it lowers it (its spin away, down to 0x20: a sixteenth).
int32_t rotor_plane_size();

}  // namespace morevant
