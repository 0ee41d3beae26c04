#include "games/morevant/tests/support/test_card.h"

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/tasks/system_tasks.h"
#include "games/morevant/port/video/video_state.h"
#include "games/morevant/port/video/vram/dma.h"
#include "shell/platform/draw/draw.h"

namespace morevant {
namespace test_card {

// A framed cell with a filled triangle at its top left, a black dot in it,
// and a transparent corner at its bottom right: its turn shows its mirrors.
int bg_texel(int tile, int x, int y) {
    if (x > 4 && y > 4) return 0;
    if (x == 2 && y == 2) return 5;
    if (x == 0 || y == 0) return 1;
    if (x + y < 7) return 2 + tile % 3;
    return 8 + tile % 7;
}

// Sprite tiles 0-3 and 16-19 as 16 x 16 blocks (tiles t, t + 1, t + 16,
// t + 17): an arrow pointing right with a black tip, on nothing. The other
// tiles: an 8 x 8 letter F with a black edge on its bar.
int sprite_texel(int tile, int x, int y) {
    if (tile % 16 >= 4) {
        if (x == 1 || y == 1) return x == 7 ? 5 : 6;
        if (y == 4 && x <= 5) return 7;
        return 0;
    }
    const int bx = (tile % 16) % 2 * 8 + x, by = (tile / 16) % 2 * 8 + y;
    if (by >= 6 && by <= 9 && bx >= 1 && bx <= 9) return 3;
    const int reach = 15 - bx;
    if (bx >= 10 && 2 * by >= 15 - 2 * reach && 2 * by <= 15 + 2 * reach) return bx == 15 ? 5 : 12 + by % 2;
    return 0;
}

// Rows of four kinds, sixteen rows apart: plain (tiles going up, so that
// cells join into runs), mirrored left-right (tiles going down), mirrored
// top-bottom, mirrored both ways; priority in columns 16-23; now and then
// an empty cell (tile 0).
uint16_t map_word(int column, int row) {
    const int kind = row % 16 / 4;
    if ((column * 7 + row * 3) % 5 == 0) return 0;
    const int step = (column + row) % 16;
    const int tile = (kind == 1 || kind == 3) ? 16 - step : 1 + step;
    const int palette = (column / 4 + row) % 3;
    uint16_t word = static_cast<uint16_t>(tile | palette << 10);
    if (column >= 16 && column < 24) word |= 0x2000;
    if (kind == 1 || kind == 3) word |= 0x4000;
    if (kind == 2 || kind == 3) word |= 0x8000;
    return word;
}

// Each palette a hue of its own, colour k going from dark to light; colour 5
// of every palette is black, which the CLUT keeps as opaque black.
uint16_t colour(int index) {
    const int p = index / 16, k = index % 16;
    if (k == 5) return 0;
    const int light = 4 + k * 27 / 15;  // 4-31
    const int dim = light / 3;
    switch (p % 4) {
        case 0: return static_cast<uint16_t>(light | dim << 5 | dim << 10);
        case 1: return static_cast<uint16_t>(dim | light << 5 | dim << 10);
        case 2: return static_cast<uint16_t>(dim | dim << 5 | light << 10);
        default: return static_cast<uint16_t>(light | light << 5 | dim << 10);
    }
}

uint8_t full_load = 0;

}  // namespace test_card

namespace {

using namespace test_card;

// A tile's 32 bytes in the picture processor's 4-bit planar form.
template <typename Texel>
void planar_tile(uint8_t* out, int tile, Texel texel) {
    for (int y = 0; y < 8; ++y) {
        uint8_t planes[4] = {};
        for (int x = 0; x < 8; ++x) {
            const int c = texel(tile, x, y);
            for (int p = 0; p < 4; ++p) planes[p] = static_cast<uint8_t>(planes[p] | ((c >> p) & 1) << (7 - x));
        }
        out[2 * y] = planes[0], out[2 * y + 1] = planes[1];
        out[16 + 2 * y] = planes[2], out[16 + 2 * y + 1] = planes[3];
    }
}

// Channel 0 from work RAM $7F:address through the data port to VRAM word
// `word`, as the program transfers its graphics.
void dma_from_7f(uint32_t address, uint32_t bytes, uint32_t word) {
    *ppu_reg(0x2115) = 0x80;
    wr16(ppu_reg(0x2116), word);
    *dma_reg(0x4300) = 0x01;
    *dma_reg(0x4301) = ppu_bbus_byte(0x2118);
    wr24(dma_reg(0x4302), 0x7F0000 | address);
    wr16(dma_reg(0x4305), bytes);
    dma_to_vram(1);
}

void card_set_up() {
    // The picture settings as the game keeps them: the shadows the frame
    // interrupt latches into the register images ($52 the BG mode, $55 BG1's
    // map base, $59 the tile bases, $4E the main screen: BG1 and sprites).
    *direct_cell(0x52) = 0x01;
    *direct_cell(0x55) = 0x00;
    *direct_cell(0x59) = 0x02;
    *direct_cell(0x4E) = 0x11;
    *ppu_reg(0x2101) = 0x03;
    *wram7e(kInStageFlag) = 0;
    *wram7e(kSceneNumber) = 9;
    *wram7e(kPaletteSource) = 0;
    *wram7e(kBrightnessCell) = kBrightness;
    *wram7e(kSpritesNotDrawn) = 128 - 3;
    *direct_cell(0x64) = 0;
    *direct_cell(0x65) = 0x81;
    *direct_cell(0x67) = static_cast<uint8_t>(0xE0 | kFixedLevel);
    video.palette_count = 16;
    wr16(wram7e(0x19BD), kScrollX);
    wr16(wram7e(0x19C1), kScrollY);

    for (int t = 0; t < kBgTiles; ++t) planar_tile(wram7f(32u * t), t, bg_texel);
    dma_from_7f(0x0000, 32 * kBgTiles, kBgTileWord);
    for (int t = 0; t < kSpriteTiles; ++t) planar_tile(wram7f(0x1000 + 32u * t), t, sprite_texel);
    dma_from_7f(0x1000, 32 * kSpriteTiles, kSpriteTileWord);
    for (int row = 0; row < 32; ++row)
        for (int column = 0; column < 32; ++column)
            wr16(wram7f(0x4000 + 2u * (row * 32 + column)), map_word(column, row));
    dma_from_7f(0x4000, 2048, 0x0000);

    for (int i = 0; i < 256; ++i) wr16(wram7e(0xF400 + 2u * i), colour(i));
    uint16_t high = 0;
    for (int s = 0; s < 3; ++s) {
        const Sprite& p = kSprites[s];
        uint8_t* entry = wram7e(kSpriteTable + 4u * s);
        entry[0] = p.x, entry[1] = p.y, entry[2] = p.tile, entry[3] = p.attributes;
        if (p.large) high = static_cast<uint16_t>(high | 2u << (2 * s));
    }
    wr16(wram7e(kSpriteHighTable), high);
}

// The full load's maps, sprites and scroll: BG2's map at word $400 and BG3's
// at $800 (its 2-bit tiles at $4000), every cell a tile of its own palette
// parity, so that no run joins two cells.
void full_load_set_up() {
    *direct_cell(0x56) = 0x04;
    *direct_cell(0x57) = 0x08;
    *direct_cell(0x59) = 0x22;
    *direct_cell(0x5A) = 0x04;
    *direct_cell(0x4E) = 0x17;
    *wram7e(kSpritesNotDrawn) = 0;
    for (int i = 0; i < 2048; ++i) wr16(wram7f(0x4000 + 2u * i), static_cast<uint32_t>(1 + i % 16) | (i & 1) << 10);
    dma_from_7f(0x4000, 4096, 0x0400);
    for (int i = 0; i < 16 * 8; ++i) wr16(wram7f(0x6000 + 2u * i), 0x5AA5);
    dma_from_7f(0x6000, 256, 0x4000);
    for (int s = 0; s < 128; ++s) {
        uint8_t* entry = wram7e(kSpriteTable + 4u * s);
        entry[0] = static_cast<uint8_t>(s * 7), entry[1] = static_cast<uint8_t>(20 + s % 12 * 16);
        entry[2] = static_cast<uint8_t>(s % 4 * 2), entry[3] = static_cast<uint8_t>((s % 4) << 4 | (s % 8) << 1);
    }
    for (int w = 0; w < 16; ++w) wr16(wram7e(kSpriteHighTable + 2u * w), 0xAAAA);
}

void full_load_frame(uint32_t frame) {
    wr16(wram7e(0x19BD), frame % 512);
    wr16(wram7e(0x19C5), frame * 2 % 512);
    wr16(wram7e(0x19CD), frame * 3 % 512);
    for (int s = 0; s < 128; ++s) *wram7e(kSpriteTable + 4u * s) = static_cast<uint8_t>(s * 7 + frame);
}

}  // namespace

void test_card_frame(uint32_t frame) {
    if (frame == 0) {
        card_set_up();
        if (full_load) full_load_set_up();
    }
    if (full_load) full_load_frame(frame);
}

void test_card_body() {
    psx_frame_swap_enable(1);
    for (uint32_t frame = 0;; ++frame) {
        test_card_frame(frame);
        system_task_wait(1, 1);
    }
}

}  // namespace morevant
