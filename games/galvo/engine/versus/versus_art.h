// The versus grid's pictures, as the engine draws them and as the data
// writer paints them (our own): each cell's portrait, a 32 x 32 image of
// 2 x 2 cells on the screen's pattern page (the image list puts it at video
// memory (832, 256)), drawn with the cell's palette; the handicap bar's cell
// on the same page; the colours of the portraits' palettes (source set 7's
// first 192 colours, one palette of 16 a cell in palette order) and of the
// frames and the cursors.
#pragma once
#include <cstdint>

namespace galvo {

// The grid's cell of each character 0-11 and the character of each cell
// (cell = row x 4 + column); the portrait image and its palette of each cell.
inline constexpr uint8_t kGridCellOfCharacter[12] = {0, 1, 2, 3, 4, 5, 6, 7, 11, 10, 8, 9};
inline constexpr uint8_t kGridCharacterOfCell[12] = {0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 9, 8};
inline constexpr uint8_t kPortraitImage[12] = {34, 36, 38, 40, 42, 44, 66, 68, 74, 76, 72, 70};
inline constexpr uint8_t kPortraitPalette[12] = {16, 17, 18, 19, 20, 21, 22, 23, 26, 27, 25, 24};
// The page byte of the pattern page at (832, 256): column 13, the lower band.
inline constexpr int8_t kVersusPageByte = 13 | 16;
// The handicap bar's cell on the page (attribute 44 lit, 45 unlit).
inline constexpr uint8_t kHandicapBarCode = 33;

// A portrait's colours by their place in its palette.
enum PortraitColour : uint8_t {
    kPortraitClear = 0,
    kPortraitOutline = 1,
    kPortraitBack = 2,
    kPortraitSkin = 3,
    kPortraitSkinShade = 4,
    kPortraitHair = 5,
    kPortraitShirt = 6,
    kPortraitShirtShade = 7,
    kPortraitEye = 8,
    kPortraitMouth = 9,
};

// A 15-bit colour (5 bits red, green, blue) with the opaque bit.
constexpr uint16_t rgb15(int r, int g, int b) { return uint16_t(0x8000 | (b & 31) << 10 | (g & 31) << 5 | (r & 31)); }

// Each character's hair style (0-3: short, spiked, long, a cap), hair,
// shirt and backing colours.
struct PortraitLook {
    uint8_t hair_style;
    uint16_t hair, shirt, back;
};
inline constexpr PortraitLook kPortraitLooks[12] = {
    {0, rgb15(6, 4, 2), rgb15(26, 4, 4), rgb15(10, 12, 20)},     {1, rgb15(28, 24, 6), rgb15(4, 12, 26), rgb15(20, 10, 8)},
    {2, rgb15(3, 3, 4), rgb15(6, 22, 8), rgb15(18, 16, 8)},      {3, rgb15(22, 8, 4), rgb15(24, 20, 4), rgb15(8, 14, 18)},
    {1, rgb15(24, 24, 26), rgb15(20, 6, 22), rgb15(6, 16, 12)},  {0, rgb15(16, 8, 4), rgb15(4, 20, 24), rgb15(20, 8, 14)},
    {2, rgb15(26, 14, 4), rgb15(14, 14, 16), rgb15(8, 8, 20)},   {3, rgb15(4, 8, 20), rgb15(28, 12, 2), rgb15(14, 18, 8)},
    {0, rgb15(12, 12, 12), rgb15(8, 8, 10), rgb15(22, 6, 6)},    {1, rgb15(26, 4, 6), rgb15(26, 26, 26), rgb15(6, 6, 14)},
    {2, rgb15(20, 18, 26), rgb15(12, 4, 16), rgb15(4, 14, 16)},  {3, rgb15(8, 20, 6), rgb15(18, 10, 6), rgb15(16, 16, 20)},
};

// Colour `role` (0-15) of the portrait of `character`.
constexpr uint16_t portrait_colour(int character, int role) {
    const PortraitLook& l = kPortraitLooks[character % 12];
    switch (role) {
    case kPortraitClear: return 0;
    case kPortraitOutline: return rgb15(2, 2, 3);
    case kPortraitBack: return l.back;
    case kPortraitSkin: return rgb15(28, 21, 16);
    case kPortraitSkinShade: return rgb15(21, 14, 10);
    case kPortraitHair: return l.hair;
    case kPortraitShirt: return l.shirt;
    case kPortraitShirtShade: return uint16_t(0x8000 | ((l.shirt & 0x7BDE) >> 1));
    case kPortraitEye: return rgb15(30, 30, 30);
    case kPortraitMouth: return rgb15(16, 6, 6);
    default: return rgb15(0, 0, 0);
    }
}

// The frames' palette (attribute 13: source set 6's colours 208-223), whose
// colours 1 and 15 fill and edge the frame's cells; the cursors' palettes
// (attributes 30 and 31: set 7's 224-239 and 240-255), whose colour 15 draws
// the cursor: 31 its steady colour, 30 the blink's other.
inline constexpr uint16_t kFrameFill = rgb15(3, 4, 8), kFrameEdge = rgb15(18, 20, 26);
inline constexpr uint16_t kCursorSteady = rgb15(31, 28, 4), kCursorBlink = rgb15(18, 10, 2);

}  // namespace galvo
