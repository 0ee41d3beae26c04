/*
 * Turns planar tile data and mode-7 characters into texels in CPU staging arrays, then loads them
 * into video memory. A request travels through shared cells: conversion_cells_set writes them, and
 * vram_convert_tiles reads them back, resolves the source and picks a converter by format. The
 * 4-bit and 2-bit converters fill one staging array through put_row and hand it to
 * upload_tile_block, which adds the mirrored copies. Mode 7 has its own array, loaded whole and
 * without mirrors.
 */
#include "games/morevant/port/video/convert/tile_convert.h"

#include <algorithm>
#include <cstring>

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/program/video/mirrored_textures.h"
#include "games/morevant/port/video/video_state.h"
#include "games/morevant/port/video/vram/data_port.h"
#include "shell/platform/psx/vram.h"

namespace morevant {

uint8_t convert_format;
uint32_t convert_length;
uint16_t convert_offset;

namespace {

// Staging for formats 2 and 4: up to 512 rows of 64 bytes (0x4000 words of
// 4-bit tiles, 0x2000 rows of 2-bit tiles). Mode-7 characters: 128 rows of
// 256 bytes. Kept between calls (a short mode-7 conversion leaves the other
// characters as they were).
constexpr int32_t kTileStagingRows = 512;
constexpr uint32_t kMaxTileWords = kTileStagingRows * 32;  // format 4
// A 2-bit tile takes 8 source words but the same staging space as a 4-bit one, so a staging row
// stands for 16 words here and for 32 in format 4.
constexpr uint32_t kMaxTileRows = kTileStagingRows * 16;   // format 2
constexpr uint32_t kMode7Bytes = 256 * 64;                 // 256 characters
alignas(16) uint8_t g_tiles[kTileStagingRows * kSheetRowBytes];
alignas(16) uint8_t g_mode7[128 * 256];
// The left-right, top-bottom and both-ways copies, in that order; 128 rows are enough because
// upload_tile_block takes no more in one pass.
alignas(16) uint8_t g_mirror[3][128 * kSheetRowBytes];

// The source as the cells give it: an EmuMemory offset and the bytes that lie
// in the block from it (0 when it is outside).
struct Source {
    const uint8_t* p = nullptr;
    uint32_t bytes = 0;
    uint8_t byte(uint32_t i) const { return i < bytes ? p[i] : 0; }
    uint16_t word(uint32_t i) const { return static_cast<uint16_t>(byte(2 * i) | byte(2 * i + 1) << 8); }
};
Source source_of(uint32_t host) {
    const uintptr_t base = reinterpret_cast<uintptr_t>(emu_base());
    Source s;
    if (host < base) return s;
    const uint32_t offset = static_cast<uint32_t>(host - base);
    const uint8_t* p = emu_at(offset);
    if (p == nullptr) return s;
    // Grows while emu_at still accepts the longer range, so `bytes` ends as a length known to fit.
    uint32_t bytes = 1;
    // The bytes from the offset to the block's end (found by halving).
    for (uint32_t step = kEmuMemoryBytes; step > 0; step /= 2)
        if (emu_at(offset, bytes + step) != nullptr) bytes += step;
    s.p = p, s.bytes = bytes;
    return s;
}

// Pixel k (0-7, left first) of the row of planes in `lo` (planes 0, 1) and
// `hi` (planes 2, 3).
uint8_t pixel(uint16_t lo, uint16_t hi, int k) {
    // The leftmost pixel is the top bit of each plane byte. With k = 0, lo = 0x8000 and hi =
    // 0x0080 set planes 1 and 2, giving 2 + 4 = 6.
    const int bit = 7 - k;
    return static_cast<uint8_t>(((lo >> bit) & 1) | ((lo >> (8 + bit)) & 1) << 1 | ((hi >> bit) & 1) << 2 |
                                ((hi >> (8 + bit)) & 1) << 3);
}

// Tile t's row r as 4 bytes of the staging image.
void put_row(int32_t t, int32_t r, uint16_t lo, uint16_t hi) {
    // Sixteen tiles share eight staging rows, 4 bytes each: tile 17, row 3 starts at 11 * 64 + 4 =
    // 708.
    uint8_t* to = g_tiles + ((t / 16) * 8 + r) * kSheetRowBytes + (t % 16) * 4;
    for (int j = 0; j < 4; ++j) to[j] = static_cast<uint8_t>(pixel(lo, hi, 2 * j) | pixel(lo, hi, 2 * j + 1) << 4);
}

void convert_4bpp(const Source& s, uint32_t length, uint16_t address) {
    length = std::min(length, kMaxTileWords);
    // A tile is 16 words, the first eight for planes 0 and 1 and the next eight for planes 2 and
    // 3; words short of a whole tile are dropped.
    const int32_t tiles = static_cast<int32_t>(length / 16);
    for (int32_t t = 0; t < tiles; ++t)
        for (int32_t r = 0; r < 8; ++r) put_row(t, r, s.word(t * 16 + r), s.word(t * 16 + r + 8));
    // Address 0x2300 goes to x = 2 * 64 + 256 = 384, y = 3 * 8 = 24.
    upload_tile_block(g_tiles, (address >> 12) * 64 + 256, ((address & 0xFFF) >> 8) * 8,
                      static_cast<int32_t>(length / 32));
}

void convert_2bpp(const Source& s, uint32_t length, uint16_t address, uint16_t offset) {
    length = std::min(length, kMaxTileRows);
    const int32_t tiles = static_cast<int32_t>(length / 8);
    for (int32_t t = 0; t < tiles; ++t)
        for (int32_t r = 0; r < 8; ++r) put_row(t, r, s.word(t * 8 + r), 0);
    // An offset of 0x800 words is 128 texel rows, one page column. Address 0x5000 with offset
    // 0x900 gives x = 320 + 64 + 256 = 640 and y = 0 + 16 + 256 = 272.
    int32_t x = (address >> 12) * 64 + (offset >> 11) * 64 + 256;
    // The sum can reach 631, so the loop below carries every 128 rows into the next column: y =
    // 391 becomes 263, 64 units further right.
    int32_t y = ((address >> 7) & 31) * 8 + ((offset >> 4) & 127) + 256;
    while (y > 383) x += 64, y -= 128;
    upload_tile_block(g_tiles, x, y, static_cast<int32_t>(length / 16));
}

void convert_mode7(const Source& s, uint32_t length, bool flags) {
    const uint32_t bytes = std::min(length, kMode7Bytes);
    if (flags) std::memset(video.char_flags, 0, sizeof video.char_flags);
    for (uint32_t i = 0; i < bytes; ++i) {
        const uint32_t c = i / 64, px = i % 8, py = i / 8 % 8;
        uint8_t texel = s.byte(i);
        if (flags) {
            // One pixel with bit 7 set is enough to flag its whole character; the bit is then
            // taken off the texel.
            video.char_flags[c] = static_cast<uint8_t>(video.char_flags[c] | (texel & 0x80));
            texel &= 0x7F;
        }
        // Byte 1100 is character 17, px 4, py 1, and lands at (8 + 1) * 256 + 8 + 4 = 2316.
        g_mode7[((c >> 4) * 8 + py) * 256 + (c & 15) * 8 + px] = texel;
    }
    // The width counts 16-bit units, so 128 covers the 256 bytes of a row.
    const PsxRect r{256, 0, 128, 128};
    psx_vram_load_image(&r, reinterpret_cast<const uint16_t*>(g_mode7));
}

void load_rows(const uint8_t* rows, int32_t x, int32_t y, int32_t count) {
    const PsxRect r{static_cast<int16_t>(x), static_cast<int16_t>(y), 32, static_cast<int16_t>(count)};
    psx_vram_load_image(&r, reinterpret_cast<const uint16_t*>(rows));
}

}  // namespace

ConversionCells conversion_cells_keep() {
    const uint8_t* dp = direct_cell(0x20);
    return {convert_format, convert_length, convert_offset,
            static_cast<uint32_t>(rd16(dp) | static_cast<uint32_t>(rd16(dp + 2)) << 16), vram_address()};
}

void conversion_cells_restore(const ConversionCells& c) {
    convert_format = c.format, convert_length = c.length, convert_offset = c.offset;
    uint8_t* dp = direct_cell(0x20);
    wr16(dp, c.source & 0xFFFF);
    wr16(dp + 2, c.source >> 16);
    vram_address_set(c.destination);
}

void conversion_cells_set(uint8_t format, uint32_t length, const void* source, uint16_t destination, uint16_t offset) {
    // The cells stay changed after the conversion, including the VRAM address, so a caller that
    // must not disturb them calls conversion_cells_keep first.
    conversion_cells_restore({format, length, offset, static_cast<uint32_t>(reinterpret_cast<uintptr_t>(source)),
                              destination});
}

void vram_convert_tiles() {
    const ConversionCells c = conversion_cells_keep();
    if (c.format != 2 && c.format != 4 && c.format != 8 && c.format != 9) return;
    const Source s = source_of(c.source);
    if (s.p == nullptr) return;
    switch (c.format) {
        case 4: convert_4bpp(s, c.length, c.destination); break;
        case 2: convert_2bpp(s, c.length, c.destination, c.offset); break;
        default: convert_mode7(s, c.length, c.format == 9); break;
    }
}

void upload_tile_block(const uint8_t* staging, int32_t x, int32_t y, int32_t rows) {
    while (rows > 0 && x < 768) {
        const bool lower = y >= 256;
        // With y = 100 and 64 rows, 28 go here and the other 36 start at the top of the next
        // column.
        const int32_t take = std::min(rows, (lower ? 384 : 128) - y);  // at most 128
        if (take <= 0) return;
        // Rows 100-127 are mirrored to 128-155, since 256 - 28 - 100 = 128.
        const int32_t flipped_y = (lower ? 768 : 256) - take - y;
        sheet_mirror_rows(staging, g_mirror[0], take);
        sheet_reverse_rows(staging, g_mirror[1], take);
        // Reversing the rows of the left-right copy gives the both-ways one, so g_mirror[0] must
        // be filled first.
        sheet_reverse_rows(g_mirror[0], g_mirror[2], take);
        load_rows(staging, x, y, take);
        load_rows(g_mirror[0], x + 32, y, take);
        load_rows(g_mirror[1], x, flipped_y, take);
        load_rows(g_mirror[2], x + 32, flipped_y, take);
        staging += take * kSheetRowBytes;
        rows -= take;
        x += 64;
        y = lower ? 256 : 0;
    }
}

}  // namespace morevant
