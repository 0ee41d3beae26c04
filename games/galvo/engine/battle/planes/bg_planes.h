// Layers 1 and 2: their tile sprites built from a map of 4-byte cells (code,
// palette attribute, a reserved byte), placed every frame from their origins
// (layer 1 with the line scroll when the camera asks for it), the variants of
// layer 2's placement for fixed screens, and the full set-up of a screen.
#pragma once
#include <cstdint>

namespace galvo {

// Builds `count` cells (at most the layer's) of both buffers from the map:
// positions from the layer's record, and for every cell with a code a texture
// and palette, linked into table A at its page's entry. A cell whose page
// lies outside 6-31 is not linked (as an empty one).
void bg1_build(const uint8_t* map, int32_t count);
void bg2_build(const uint8_t* map, int32_t count);

// Places every sprite of the buffer being built from the plane origin.
void bg1_place();
void bg2_place();
// The origin taken from the record (x; minus y), then placed, never with the
// line scroll.
void bg1_scroll_update();
void bg2_scroll_update();
// Layer 2's record y wrapped into 0-95 first, the first 12 columns placed
// and the second 12 columns 256 lines higher; the origin y is minus the
// wrapped y.
void bg2_scroll_update_wrap();
// The record's y 0 and x kept modulo 128; all 24 columns placed.
void bg2_place_fixed();
// Layer 2's map as a pattern repeating every 512 x 256 pixels.
void bg2_place_wrapped();

// A screen's layer 1 or 2: origin and frame copies from its record, its
// lists cleared, the stage block converted and its images uploaded, the
// page primitives and tables set up, its cells built from the current block
// and placed in both buffers.
void bg1_setup();
void bg2_setup();

}  // namespace galvo
