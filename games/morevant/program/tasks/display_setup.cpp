/*
 * Prepares display state through direct-page shadow cells, register images and tile data in work
 * RAM. The painter and the layer routine take their argument from the A image, while the mode and
 * area routines read the stage and area cells. Tile expansion and block painting keep their
 * counters in scratch cells, so a caller must not hold values there.
 */
#include "games/morevant/program/tasks/display_setup.h"

#include <initializer_list>

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/machine/w65_ops.h"
#include "games/morevant/program/runtime/cells.h"

namespace morevant {

namespace {

constexpr uint32_t kStage = 0x028D;
constexpr uint32_t kArea = 0x14D3;
constexpr uint32_t kTileMap = 0xD000;
constexpr uint32_t kTileBlocks = 0xABC0;  // ROM bank 00
constexpr uint32_t kExpandSource = 0x9800, kExpandDestination = 0x9200;  // bank $7F
constexpr int kExpandTiles = 48;

void shadow(uint32_t cell, uint8_t value) { *direct_cell(cell) = value; }

}  // namespace

void xr_clear_display_shadows() {
    // The range includes the layer shadows $4E and $50 and the channel enables in $69, so layers
    // and windows have to be set after this reset.
    for (uint32_t c = 0x40; c <= 0x69; ++c) shadow(c, 0);
    for (uint32_t r = 0x2126; r <= 0x2129; ++r) *ppu_reg(r) = 0;
    *ppu_reg(0x2133) = 0;
    *io_reg(0x420C) = 0;
}

void xr_set_stage_display_modes() {
    *ppu_reg(0x2101) = 3;
    shadow(0x64, 0x30);
    shadow(0x52, 1);
    shadow(0x55, 3);
    shadow(0x56, cells::b(kStage) == 2 ? 0x10 : 0x11);
    shadow(0x57, 0x19);
    shadow(0x59, 0x22);
    shadow(0x5A, 4);
    for (uint32_t c : {0x5Fu, 0x60u, 0x62u, 0x66u, 0x67u}) shadow(c, 0);
    *ppu_reg(0x2133) = 0;
}

void xr_expand_2bpp_tiles() {
    *reg_d = 0;
    wr24(direct_cell(0x20), long_address_of(wram7f(kExpandDestination)));
    cells::set_scratch_w(0x24, kExpandTiles);
    // The output is twice as long as the input but cannot overrun it: 48 tiles of 32 bytes fill
    // 0x600 bytes from $9200 and stop at $97FF, just below the first source byte.
    uint32_t source = kExpandSource;
    uint32_t out = 0;
    // The counters step as words and are tested as bytes ($23 counts a
    // tile's bytes down to 0, so its step never borrows from $24).
    while (cells::scratch_b(0x24) != 0) {
        cells::scratch_b(0x23) = 16;
        while (cells::scratch_b(0x23) != 0) {
            const uint16_t a = *wram7f(source++);
            w65_store8_long(&a, direct_cell(0x20), cells::scratch_b(0x22), out++);
            cells::set_scratch_w(0x23, cells::scratch_w(0x23) - 1u);
        }
        const uint16_t zero = 0;
        for (int i = 0; i < 16; ++i) w65_store8_long(&zero, direct_cell(0x20), cells::scratch_b(0x22), out++);
        cells::set_scratch_w(0x24, cells::scratch_w(0x24) - 1u);
    }
}

void xr_paint_tile_block() {
    // The lookup has two stages: A picks a word holding the block's offset, and at that offset
    // stand the destination, the row count and then the tile words. A row count of 0 paints
    // nothing.
    uint32_t o = cells::rom_w(0, kTileBlocks + *reg_a.w);
    uint32_t d = cells::rom_w(0, kTileBlocks + o);
    cells::set_scratch_w(0x20, cells::rom_w(0, kTileBlocks + 2 + o));
    while (cells::scratch_w(0x20) != 0) {
        for (int i = 0; i < 8; ++i) {
            const uint16_t word = cells::rom_w(0, kTileBlocks + 4 + o);
            cells::set_w(kTileMap + d, word);
            // The second write repeats the eight words 16 bytes further on, so a row is sixteen
            // tiles wide.
            cells::set_w(kTileMap + 0x10 + d, word);
            d = (d + 2) & 0xFFFF;
            o = (o + 2) & 0xFFFF;
        }
        // The eight words moved d by 0x10, and 0x30 more makes the 64 bytes of a map row.
        d = (d + 0x30) & 0xFFFF;
        cells::set_scratch_w(0x20, cells::scratch_w(0x20) - 1u);
    }
}

void xr_load_area_params() {
    uint16_t index = cells::b(kArea);
    // The shift drops the top bit: area 0x0E reads $B9A0 and $B9C0, while 0x85 becomes 0x0A.
    w65_asl8(&index);
    cells::set_w(0x1F25, cells::rom_w(0, 0xB984 + (index & 0xFF)));
    cells::set_w(0x1F27, cells::rom_w(0, 0xB9A4 + (index & 0xFF)));
}

void xr_set_screen_layers() {
    shadow(0x4E, *reg_a.b);
    shadow(0x50, *reg_a.b);
}

}  // namespace morevant
