// PELLAM's art as the renderer loads it into video memory at start: the 1024
// tiles of 8 x 8 in one 4-bit page of 256 x 256, the two sprite pages of
// 16 x 16 sprites, the 13 port images, the colour table with its sprite and
// tile lookups (Ls, Lt) and the 14 port palettes.
//
// The game's own art is no file's to give, so these are our own: every tile
// and sprite shows its number (tiles: the code byte as two hex digits and the
// colour bits as a bar in the bottom row; sprites: three hex digits, with a
// marked top-left corner so that a mirrored sprite shows it), and the port
// images are framed, hatched rectangles. The blank tile (code 0x10, colour
// bits 0) is empty, as the game's own is.
#pragma once
#include <cstdint>

namespace pellam {

constexpr int kTiles = 1024;
constexpr int kPageUnits = 64;      // 16-bit units across a 4-bit page of 256 pixels
constexpr int kPageLines = 256;
constexpr int kSpritePages = 2;
constexpr int kColourTableEntries = 64;
constexpr int kSpriteLookupBytes = 32 * 8;  // Ls: 32 palettes of 8 colours
constexpr int kTileLookupBytes = 64 * 4;    // Lt: 64 palettes of 4 colours
constexpr int kPortPalettes = 14;
constexpr int kPortImages = 13;

// One port image: its place in video memory (16-bit units) and its pixels.
struct PortImage {
    int16_t x, y, w, h;
    const uint16_t* pixels;  // w x h units, rows of w
};

struct GameArt {
    uint16_t tiles[kPageLines * kPageUnits];                 // the tile page
    uint16_t sprites[kSpritePages][kPageLines * kPageUnits]; // sprite pages 0 and 1
    uint16_t colour_table[kColourTableEntries];              // 15-bit colours
    uint8_t sprite_lookup[kSpriteLookupBytes];               // Ls
    uint8_t tile_lookup[kTileLookupBytes];                   // Lt
    uint16_t port_palettes[kPortPalettes][16];
    PortImage port_images[kPortImages];
};

// Built at the first call, then the same every time.
const GameArt& game_art();

// The 4-bit texel at (x, y) of a page of 64-unit rows.
uint8_t page_texel(const uint16_t* page, int x, int y);
// Where a tile (colour bits 0..1 x 256 + code) and a sprite (page x 256 +
// code) lie in their pages, in pixels.
void tile_origin(int tile, int* u, int* v);
void sprite_origin(int code, int* u, int* v);

}  // namespace pellam
