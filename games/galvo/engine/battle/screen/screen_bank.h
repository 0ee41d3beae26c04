// The screens' objects' tile bank (tile bank 1, which the select's, the map's,
// the screens' between the fights and the round's screen objects are drawn
// from tile by tile): our own pictures of their images, images 0x900 to
// 0xFFF of screen_anims.h and the flow objects' groups from 0xF00: counts,
// portraits, pictures, the ending's pictures and the flow objects (markers,
// cursors, portraits, plates, arrows, banners, captions, tokens), each
// picture of a kind of its own, the image's low four bits (its character or
// frame) marked in its corner, on texture pages of their own.
#pragma once

#include "games/galvo/engine/drawers/tile_banks.h"

namespace galvo {

constexpr int kScreenBankFirst = 0x900;
constexpr int kScreenBankImages = 0x1000;  // items 0 to 0xFFF (the ones below 0x900 empty)

// The image's low four bits `n` at (x, y) of a picture: four 3 x 3 squares
// along its top left corner, a bit each (a set bit white 15, a clear one
// dark 2), 0 elsewhere.
int screen_mark_pixel(int n, int x, int y);
// A picture's colour 1-15 in our colours (the palette row's 8-15; 0 clear).
int screen_ink_of(int c);

// The bank (built once).
const TileBank& screen_bank();
// The texture pages its tiles take.
int screen_bank_pages();

// Puts it in as tile bank 1 unless a caller has set another bank there, and
// uploads its pages: where the screens point their objects' data.
void screen_bank_install();

}  // namespace galvo
