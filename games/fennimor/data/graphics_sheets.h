// FENNIMOR's graphics in the earlier console's TIM layout, our own: seven
// 4-bit images (a 16-colour CLUT block the port does not use, then the image
// block with its video-memory place), the 1024-colour table of 64 palettes and
// the tile map with its cells. Made at the first call; the images lie in the
// module's image, where the platform layer's image calls can take them.
//
// - Tile sheet (768, 0): 512 tiles of 8 x 8 in its left 128 texels, 16 a row,
//   tiles 0-255 in texel rows 0-127 and 256-511 in rows 128-255 (the right
//   half is the port's to fill). Codes 0x21-0x60 show their letter shape
//   (glyphs.h) in colour 1 (colour 2 in the second bank); the space is empty;
//   every other code is a block: a frame in colour 3 (4 in the second bank), a
//   marker of colour 15 in its top left corner and the code's bits as a
//   pattern, so that a mirrored tile tells itself from the plain one.
// - Sprite sheet (512, 0): a 16 x 16 sprite for each number 0-127 where the
//   port looks for it (sprite_sheet_place): outline colour 1, body in a colour
//   of its number, a marker of colour 15 at its top left, its number's bits as
//   dots of colour 14 along its foot; clear around.
// - Font (576, 0): glyph n at column n & 15, row n >> 4, colour 1, in the
//   port font's six-row shapes (glyphs.h).
// - Three further sheets (640, 0), (640, 256), (704, 256) and the 224 x 80
//   panel (832, 0): patterns; uploaded, never shown.
#pragma once
#include <cstdint>

namespace fennimor {

enum GraphicsSheet : int {
    kSheetTiles,
    kSheetSprites,
    kSheetFont,
    kSheetExtraA,
    kSheetExtraB,
    kSheetExtraC,
    kSheetPanel,
    kGraphicsSheets,
};

struct SheetPlace {
    int x, y;            // video-memory position
    int width, height;   // in texels
};
constexpr SheetPlace kSheetPlaces[kGraphicsSheets] = {
    {768, 0, 256, 256}, {512, 0, 256, 256}, {576, 0, 256, 256}, {640, 0, 256, 256},
    {640, 256, 256, 256}, {704, 256, 256, 256}, {832, 0, 224, 80},
};

// TIM layout: id word, flag word (8: a CLUT block, 4-bit pixels), the CLUT
// block (length, x, y, 16, 1, 16 colours), the image block (length, x, y,
// width in 16-bit units, height, the pixels: 4 texels a unit, low nibble
// first).
constexpr uint32_t kTimClutBlockBytes = 12 + 32;
constexpr uint32_t kTimImageHeaderAt = 8 + kTimClutBlockBytes;
constexpr uint32_t kTimPixelsAt = kTimImageHeaderAt + 12;

// The sheet's TIM bytes (its size in `size`). The tile sheet's are writable:
// the port completes and mirrors its tiles in place while uploading them.
uint8_t* sheet_tim(GraphicsSheet sheet, uint32_t* size = nullptr);
// Texel (u, v) of a sheet (0-15).
int sheet_texel(GraphicsSheet sheet, int u, int v);

// Where sprite number n (0-127) lies on the sprite sheet.
void sprite_sheet_place(int number, int* u, int* v);

// 64 palettes of 16 colours in the earlier console's 15-bit form (red in the
// low bits); colour 0 of each is 0, which the port draws clear. The two text
// palettes of the tile layer's blank cells (48 + 2 and 48 + 3) are all clear,
// so that a blank cell shows nothing whatever texels it names.
constexpr int kPalettes = 64;
constexpr int kBlankPaletteA = 50;
constexpr int kBlankPaletteB = 51;
constexpr int kColourTableColours = kPalettes * 16;
const uint16_t* colour_table();

// The tile map: an 8-byte header (byte 4 columns 48, byte 5 rows 48, byte 6
// cell width 8, byte 7 cell height 8), then 48 x 48 little-endian 16-bit cell
// numbers, the identity. The cells: an 8-byte header, then 2304 cells of 8
// bytes (u 0, v 0, palette word 0x7800, flags 0, page word 0x008C).
constexpr int kMapCells = 48 * 48;
const uint8_t* tile_map_data();
const uint8_t* tile_cell_data();

}  // namespace fennimor
