// The test card, for the tests and the benchmark: a picture drawn through the
// emulated picture processor by a system task they put in place of the
// program's. On its first frame it puts BG1's 4-bit tiles, its 32 x 32 map
// and the sprite tiles into the VRAM image through channel-0 DMA
// (`dma_to_vram`), the colour table into work RAM $7E:F400 ($7E:0332 = 0),
// three sprites into the sprite table, and sets the picture settings (the
// shadows the frame interrupt latches into the register images, and the image
// $2101), the scroll words, the fixed-colour subtraction and the brightness.
// Its inputs are here, so that a test can work out the picture from them.
#pragma once
#include <cstdint>

namespace morevant {

// Draws frame `frame` of the card, frame 0 first (the set-up again).
void test_card_frame(uint32_t frame);
// A system task's body that lets the display show new pictures and draws the
// card, a frame at a time, for ever.
[[noreturn]] void test_card_body();

namespace test_card {

// Set (before the run): the card at full load instead, for the benchmark:
// BG1, BG2 and BG3 with every cell of their maps drawn (no two neighbours
// joined into a run), all 128 sprites, the three layers scrolled and the
// sprites moved every frame.
extern uint8_t full_load;

// BG1: tiles 1-16 at VRAM word $2000 ($210B = 2), the map at word 0 ($2107 =
// 0: 32 x 32 cells); sprite tiles 0-31 at word $6000 ($2101 = 3).
constexpr uint32_t kBgTileWord = 0x2000;
constexpr uint32_t kSpriteTileWord = 0x6000;
constexpr int kBgTiles = 17;      // 0 (never drawn) and 1-16
constexpr int kSpriteTiles = 32;  // two rows of sixteen: 16 x 16 sprites from tiles t, t + 1, t + 16, t + 17

// The 4-bit colour index of pixel (x, y) of BG tile t and of sprite tile t.
int bg_texel(int tile, int x, int y);
int sprite_texel(int tile, int x, int y);
// The map word of cell (column, row): tile, palette 0-2, priority, mirrors.
uint16_t map_word(int column, int row);

// The colour table: 256 15-bit colours (palettes 0-7 BG, 8-15 sprites).
uint16_t colour(int index);

// The scroll words latched for BG1.
constexpr uint16_t kScrollX = 3, kScrollY = 5;
// The fixed colour subtracted from BG palettes ($65 = 0x81: subtract on BG1;
// $67 = 0xE0 | level: all three levels).
constexpr uint8_t kFixedLevel = 6;
// $7E:02F2: the brightness nibble (a = 12 x 8 = 96).
constexpr uint8_t kBrightness = 12;

// The three sprites: x, y bytes, tile, attributes (palette in bits 1-3,
// priority in 4-5, mirrors in 6-7), large.
struct Sprite {
    uint8_t x, y, tile, attributes;
    bool large;
};
constexpr Sprite kSprites[3] = {
    {40, 20, 0, 0x00 | 0 << 4 | 3 << 1, true},     // behind BG1, seen through its transparent texels
    {120, 60, 2, 0x40 | 2 << 4 | 3 << 1, true},    // mirrored left-right, between BG1's two priorities
    {200, 150, 20, 0x80 | 3 << 4 | 1 << 1, false}, // mirrored top-bottom, in front of everything
};

}  // namespace test_card
}  // namespace morevant
