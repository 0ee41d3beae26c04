/*
 * Expands 16 blocks of metatiles into a byte-per-tile map in the VRAM image, reads that map back
 * as metatile numbers, turns the result three times, and separately expands packed 4-bit pixels to
 * bytes. The metatile maps come from the tile map, so the tile map has to be written first; the
 * pixel routine uses neither. Map and pixel writes share one stepping VRAM address but land 0x4000
 * bytes apart. The two build loops keep pointers and counters in the direct-page cells from $20
 * on, overwriting what a caller left there.
 */
#include "games/morevant/program/video/byte_tilemap.h"

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/machine/w65_ops.h"
#include "games/morevant/port/video/convert/tile_convert.h"
#include "games/morevant/port/video/vram/data_port.h"
#include "games/morevant/program/data/transfer_tables.h"
#include "games/morevant/program/runtime/cells.h"

namespace morevant {
namespace {

constexpr uint32_t kStageNumber = 0x028D;
constexpr int kBlocks = 16;
constexpr uint32_t kMapSide = 64;
constexpr uint32_t kExtraRows = 240;
constexpr uint32_t kReadBack = 0xDC00;         // work RAM $7F
constexpr uint32_t kReadBackBytes = 0x1800;
constexpr uint8_t kExtraPalette = 0x20;

uint8_t* vram_byte(uint32_t offset) { return vram_image() + (offset & 0xFFFF); }

// One read through the read image $2139 with the address stepping.
uint8_t map_byte_read() {
    const uint16_t address = vram_address();
    const uint8_t value = *vram_byte(kByteTileMap + address);
    *ppu_reg(0x2139) = value;
    vram_address_set(address + 1u);
    return value;
}

// One pixel byte into the high-byte data image and the VRAM image at the
// current address, which then steps by 1.
void pixel_write(uint8_t value) {
    const uint16_t address = vram_address();
    *ppu_reg(0x2119) = value;
    *vram_byte(address) = value;
    vram_address_set(address + 1u);
}

// Pixel 0 stays 0 whatever the palette: with palette 0x40, nibble 3 gives 0x43 but nibble 0 gives
// 0.
uint8_t pixel_of(uint32_t nibble, uint8_t palette) { return static_cast<uint8_t>(nibble == 0 ? 0 : nibble | palette); }

}  // namespace

void byte_map_write(uint8_t value) {
    const uint16_t address = vram_address();
    *ppu_reg(0x2118) = value;
    *vram_byte(kByteTileMap + address) = value;
    vram_address_set(address + 1u);
}

// The directory word that A selects is itself an offset from kBlockDirectory, to a list of 16
// words; each of these is the offset of a block's 256 metatile bytes from $7F:6000.
void xr_build_byte_tilemap() {
    *ppu_reg(0x2115) = 0;
    *reg_d = 0;
    *reg_y.w = cells::rom_w(0, kBlockDirectory + *reg_a.w);
    cells::set_scratch_w(0x20, 0);
    cells::scratch_b(0x22) = kBlocks;
    do {
        *reg_a.w = cells::rom_w(0, kBlockDirectory + *reg_y.w);
        *reg_y.w = static_cast<uint16_t>(*reg_y.w + 2);
        const uint32_t block = cells::scratch_w(0x20) / 2;
        // Blocks lie four across, each 32 tiles by 32 rows. Block 5 starts at 0x1000 + 0x20 =
        // 0x1020, which is row 32, column 32.
        cells::set_scratch_w(0x24, 0x1000 * (block / 4) + 0x20 * (block % 4));
        cells::scratch_b(0x23) = 16;
        uint32_t address = cells::scratch_w(0x24);
        do {
            for (int m = 0; m < 16; ++m) {
                const uint8_t t = *wram7f(kMetatileSource + *reg_a.w);
                vram_address_set(address);
                byte_map_write(t);
                byte_map_write(static_cast<uint8_t>(t + 1));
                // The metatile's lower half is one 128-tile row down; the address is set afresh
                // because the two writes above have stepped it.
                vram_address_set(address + 0x80);
                byte_map_write(static_cast<uint8_t>(t + 0x10));
                byte_map_write(static_cast<uint8_t>(t + 0x11));
                address = (address + 2) & 0xFFFF;
                *reg_a.w = static_cast<uint16_t>(*reg_a.w + 1);
            }
            // Sixteen metatiles moved the address on by 0x20; 0xE0 more makes 0x100, two tile rows
            // down at the block's left edge.
            address = (address + 0xE0) & 0xFFFF;
            cells::scratch_b(0x23) = static_cast<uint8_t>(cells::scratch_b(0x23) - 1);
        } while (cells::scratch_b(0x23) != 0);
        cells::set_scratch_w(0x20, cells::scratch_w(0x20) + 2);
        cells::scratch_b(0x22) = static_cast<uint8_t>(cells::scratch_b(0x22) - 1);
    } while (cells::scratch_b(0x22) != 0);
    xr_build_metatile_maps();
}

void xr_build_metatile_maps() {
    *ppu_reg(0x2115) = 0;
    uint32_t n = 0;
    for (uint32_t k = 0; k < kMapSide; ++k) {
        vram_address_set(0x100 * k);
        for (uint32_t c = 0; c < kMapSide; ++c) {
            cells::b(kMetatileMaps + n++) = metatile_of_tile(map_byte_read());
            // Read for its address step alone: it passes over the metatile's right-hand tile, so
            // the next read meets a top-left tile again.
            map_byte_read();
        }
    }
    // Sources count from $B000 but destinations from $C000, so source 0x1000 is the map the first
    // turn wrote. Each start is the first cell of the destination's bottom row, as in $C000 +
    // 0x0FC0 = $CFC0.
    static constexpr uint16_t kTurns[3][2] = {{0x0000, 0x0FC0}, {0x1000, 0x1FC0}, {0x2000, 0x2FC0}};
    for (const auto& turn : kTurns) {
        *reg_a.w = turn[0];
        *reg_x.w = turn[1];
        xr_rotate_metatile_map();
    }
}

// Source row r, column c goes to row 63 - c, column r, a quarter-turn counter-clockwise. The
// top-right cell (0, 63) lands at $C000 + 0x0FC0 - 64 x 63 = $C000, the top left.
void xr_rotate_metatile_map() {
    const uint32_t source = *reg_a.w, start = *reg_x.w;
    for (uint32_t r = 0; r < kMapSide; ++r)
        for (uint32_t c = 0; c < kMapSide; ++c)
            cells::b(0xC000 + start + r - kMapSide * c) = cells::b(kMetatileMaps + source + kMapSide * r + c);
}

void xr_build_byte_tile_pixels() {
    const uint32_t which = cells::b(kStageNumber) == 3 ? 0 : 1;
    const uint8_t* record =
        transfer_table_bytes(kPixelRecordsAt, kPixelRecordsBytes, which * kPixelRecordBytes, kPixelRecordBytes);
    if (record == nullptr) return;
    *ppu_reg(0x2115) = 0x80;
    *reg_d = 0;
    uint8_t* source = direct_cell(0x20);
    source[0] = record[0], source[1] = record[1], source[2] = record[2];
    vram_address_set(rd16(record + 3));
    // The tile count is tested after its decrement, so 0 here means 256 tiles.
    cells::scratch_b(0x25) = record[6];
    cells::scratch_b(0x26) = record[7];
    cells::scratch_b(0x27) = 0;
    *reg_y.w = 0;
    // Y runs on through both loops that call this, so the further pixel bytes are the ones right
    // behind the last tile in the source.
    auto next = [&] {
        uint16_t v = 0;
        w65_load8_long(&v, source, source[2], *reg_y.w);
        *reg_y.w = static_cast<uint16_t>(*reg_y.w + 1);
        return static_cast<uint8_t>(v);
    };
    do {
        // Tiles of one metatile get the same palette: 0x02, 0x03, 0x12 and 0x13 all give metatile
        // 1.
        const uint8_t m = metatile_of_tile(cells::scratch_b(0x27));
        const uint8_t palette = cells::rom_b(0, kMetatilePalettes + cells::scratch_b(0x26) + m);
        for (int i = 0; i < 32; ++i) {
            const uint8_t b = next();
            pixel_write(pixel_of(b & 15u, palette));
            pixel_write(pixel_of(b >> 4, palette));
        }
        cells::scratch_b(0x27) = static_cast<uint8_t>(cells::scratch_b(0x27) + 1);
        cells::scratch_b(0x25) = static_cast<uint8_t>(cells::scratch_b(0x25) - 1);
    } while (cells::scratch_b(0x25) != 0);

    // The port converts the byte pixels from the start of the VRAM image.
    const ConversionCells kept = conversion_cells_keep();
    // The conversion cells are saved before and put back after, so these settings do not outlast
    // the call.
    conversion_cells_set(9, 0x4000, vram_image(), 0);
    vram_convert_tiles();
    conversion_cells_restore(kept);

    // 240 x 32 packed bytes become 15360, filling $A000-$DBFF right up to the read-back at $DC00.
    // Pixel 0 takes the palette bits here and becomes 0x20, unlike in pixel_of.
    uint32_t to = kPixelBytes;
    for (uint32_t i = 0; i < kExtraRows * 32; ++i) {
        const uint8_t b = next();
        *wram7f(to++) = static_cast<uint8_t>((b & 15u) | kExtraPalette);
        *wram7f(to++) = static_cast<uint8_t>((b >> 4) | kExtraPalette);
    }

    *ppu_reg(0x2115) = 0x80;
    vram_address_set(0);
    for (uint32_t i = 0; i < kReadBackBytes; ++i) {
        const uint8_t v = *vram_byte(i);
        *ppu_reg(0x213A) = v;
        *wram7f(kReadBack + i) = v;
    }
}

}  // namespace morevant
