// What the screen code and the layer builders share: the geometry of the
// current screen, the pictures' places in video memory and the quad writer.
#pragma once
#include <cstdint>

#include "shell/platform/psx/prim.h"

namespace vantrel {

// The geometry the builders place by: the display layout on the game screen,
// layout 1 shifted 64 to the right on the menu screen, layout 2 on the turned
// game screen.
struct LayerGeometry {
    int option;     // 0, 1 or 2
    int shift_x;    // 64 on the menu screen
    int width;      // of the screen: 320, 384 or 256
};
LayerGeometry layer_geometry();

// The screen adjust of the card record (offsets 2 and 4): added to every x,
// subtracted from every y.
int adjust_x();
int adjust_y();

// Where the start-up pictures lie in video memory.
struct Sheet {
    int x, y;
};
constexpr Sheet kCharSheet{640, 0};      // CHAR2, the 8x8 characters
constexpr Sheet kChar7Sheet{960, 368};   // VTCHAR7, the 7-pixel characters
constexpr Sheet kLargeFont{896, 272};    // FONT16, the 12x12 font
constexpr Sheet kSpriteBanks[3] = {{640, 128}, {768, 128}, {896, 16}};
constexpr Sheet kTileSheets[2] = {{640, 256}, {768, 256}};
constexpr int kTextRow = 480, kSpriteRow = 486, kLargeFontRow = 487;
constexpr int kTileRowA = 484, kTileRowB = 485;

// How a texture rectangle lies on its screen rectangle.
struct QuadTexture {
    int u, v, w, h;       // in the page, texels
    uint16_t tpage;
    uint16_t clut;
    bool flip_x = false;  // mirrored left to right
    bool flip_y = false;  // upside down
    bool turned = false;  // the picture turned a quarter clockwise
};

// Writes a textured quad over the screen rectangle (x, y, w, h) in the given
// brightness (all three colours).
void quad_set(PsxPolyFT4& q, int x, int y, int w, int h, const QuadTexture& t, uint8_t r, uint8_t g, uint8_t b);
// A character glyph of the 8x8 sheet (second half with bit 7 of the
// attribute) or of the 7-pixel sheet.
QuadTexture glyph_texture(uint8_t code, uint8_t attr, bool seven);

}  // namespace vantrel
