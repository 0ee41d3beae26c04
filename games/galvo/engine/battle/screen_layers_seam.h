// The screen layers while the battle engine's layers are not in the tree:
// the draw buffer's ordering table (the object sprites and the text) goes
// into the display buffer in the place the layer-order word gives it, and
// after a battle screen frame (battle_screen_seam.h) its two background
// layers are plain planes, a sky (layer 2) and a floor (layer 1), with both
// sides' vitality bars over the picture, and the fighters are given our own
// figures (fighter_banks_seam.h). Goes when its owner lands.
#pragma once
#include <cstdint>

namespace galvo {

// The picture's planes and bars (picture pixels).
constexpr int16_t kPictureWidth = 384;
constexpr int16_t kFloorTop = 200, kPictureBottom = 240;
constexpr int16_t kBarTop = 28, kBarHeight = 8, kBarLength = 144;
constexpr int16_t kBarLeft[2] = {24, 216};  // side 0's bar shrinks to the left end, side 1's to the right

// Draws the layers of the display buffer being built, lowest nibble of the
// layer-order word first (0 cell layer, 1 layer 1, 2 layer 2, 3 object
// sprites).
void screen_layers_draw();

}  // namespace galvo
