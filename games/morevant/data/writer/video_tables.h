// Our data of the translated program's graphics, maps and stage tables in the
// program image (part 0): the graphics request records (bank 00 $8870 /
// $8871) and the mode-7 map records ($8983 / $8984) with their data in bank
// 01, the mode-7 block ($A317), the tile-map rectangles ($A4BD), the tile
// animations ($BD0B: scripts and DMA lists), the byte-pixel background's block
// directory ($DF21) and metatile palettes ($DF65); in bank 04 the stage
// parameter tables ($93F2-$947D and the change lists after them), the colour
// lists ($984F) and the row table ($9877), the packed map streams ($A122);
// in bank 09 the palette sets ($E800); and the packed streams of the unpack
// table's entries 40 and 41 (EmuMemory 0x154600 and 0x15D000, inside part 0),
// whose groups take each of the decoder's forms: all fill, all literal and
// mixed.
#pragma once
#include <cstdint>
#include <vector>

#include "games/morevant/data/status_font.h"
#include "games/morevant/data/writer/opening_pictures.h"
#include "games/morevant/data/writer/stage_maps.h"

namespace morevant::writer {

// ---- Graphics requests (bank 00): the byte at $8870 + n is record n's
// offset o, the 7 bytes at $8871 + o its VRAM word address, source (address,
// bank) and byte count. Requests 0-9 (6-9 the scroll pages).
constexpr uint32_t kGfxRequestOffsets = 0x8870;
constexpr uint32_t kGfxRequestRecords = 0x8871;
constexpr uint32_t kGfxRequestCount = 10;
constexpr uint32_t kGfxRecordBytes = 7;
constexpr uint32_t gfx_record_offset(uint32_t n) { return 0x0F + kGfxRecordBytes * n; }
struct GfxRecord {
    uint16_t vram;
    uint32_t source;  // bank << 16 | address
    uint16_t bytes;
};
constexpr GfxRecord kGfxRecords[kGfxRequestCount] = {
    {0x2000, 0x018000, 0x0400}, {0x2200, 0x018400, 0x0020}, {0x6000, 0x018800, 0x0200}, {0x6100, 0x018A00, 0x0200},
    {0x6200, 0x018C00, 0x0200}, {0x6300, 0x018E00, 0x0200}, {0x3000, 0x019000, 0x0400}, {0x3000, 0x019400, 0x0400},
    {0x3000, 0x019800, 0x0400}, {0x3000, 0x019C00, 0x0400},
};
// The requests' data: word i of bank 01 from $8000 on (8 KB).
constexpr uint32_t kTransferDataAddress = 0x8000;  // in bank 1
constexpr uint32_t kTransferDataWords = 0x1000;
constexpr uint16_t transfer_data_word(uint32_t i) { return static_cast<uint16_t>(0x5A00 ^ (i * 0x0123u)); }

// ---- Mode-7 map records (bank 00): offsets at $8983 + m, records at
// $8984 + o; requests 1 and 2 (0 is no request), their bytes in bank 01 $A000.
constexpr uint32_t kMode7Offsets = 0x8983;
constexpr uint32_t kMode7Records = 0x8984;
constexpr uint32_t mode7_record_offset(uint32_t m) { return 3 + kGfxRecordBytes * m; }
constexpr GfxRecord kMode7Maps[3] = {{0x0000, 0x01A000, 0x0080}, {0x0000, 0x01A000, 0x0100}, {0x0200, 0x01A200, 0x0080}};
constexpr uint8_t mode7_source_byte(uint32_t i) { return static_cast<uint8_t>(0x40 + i % 0x90); }

// ---- The mode-7 block (bank 00 $A317): 48 bytes, byte i = 0x30 + i.
constexpr uint32_t kMode7Block = 0xA317;

// ---- Tile-map rectangles (bank 00 $A4BD, offsets 0, 7, 14, 21): row VRAM
// address, source (bank 01 $A400 + 0x200 k), rows.
constexpr uint32_t kRects = 0xA4BD;
struct Rect {
    uint16_t vram;
    uint32_t source;
    uint16_t rows;
};
constexpr Rect kRectRecords[4] = {
    {0x0800, 0x01A400, 8}, {0x0C00, 0x01A600, 16}, {0x0A10, 0x01A800, 4}, {0x0E00, 0x7F9000, 32}};
constexpr uint16_t rect_word(uint32_t k, uint32_t i) { return static_cast<uint16_t>(0x2000 * k + 0x0100 + i); }

// ---- Tile animations (bank 00 $BD0B, index a byte offset 0 or 3): lengths,
// scripts of (duration, DMA list) frames, lists of 8-byte entries.
constexpr uint32_t kTileAnimTable = 0xBD0B;
struct AnimEntry {
    uint16_t vram;
    uint16_t source;
    uint8_t bank;
    uint16_t bytes;
};
constexpr uint32_t kAnimSourceBase = 0xB000;  // bank 01: byte i = i + 1 (mod 256)

// ---- The byte-pixel background (bank 00): the block directory's two lists
// (stage as is: block b's metatiles at $7F:6000 + 0x100 b; and reversed,
// 0x100 (15 - b)), the metatile palettes: entry e = 0x10 (e mod 14 + 1).
constexpr uint32_t kBlockDirectory = 0xDF21;
constexpr uint32_t kMetatilePalettes = 0xDF65;
constexpr uint8_t metatile_palette(uint32_t e) { return static_cast<uint8_t>(0x10 * (e % 14 + 1)); }

// ---- Stage parameters (bank 04): the defaults of stages 0 and 1 and each
// stage's change list; the two block ranges and the third word.
constexpr uint8_t kStageDefaults[56] = {
    0x00, 0x01, 0x78, 0x0F, 0x1F, 0x70, 0x7C, 0x08, 0x2F, 0x01, 0x01, 0x74, 0x0C, 0x3F, 0xFC, 0x00,
    0x01, 0x01, 0x01, 0x01, 0x71, 0x72, 0x73, 0x07, 0x17, 0x27, 0x00, 0x00, 0x01, 0x78, 0x78, 0x78,
    0x01, 0x01, 0x01, 0x01, 0x0F, 0x0F, 0x1F, 0x1F, 0x70, 0x70, 0x01, 0x00, 0x00, 0x7F, 0x7F, 0x08,
    0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x01, 0x01};
struct StagePair {
    uint8_t index, value;
};
const std::vector<StagePair>& stage_change_list(uint32_t stage);
constexpr uint8_t stage_range1_start(uint32_t s) { return static_cast<uint8_t>(0x20 + s); }
constexpr uint8_t stage_range1_length(uint32_t s) { return static_cast<uint8_t>(2 + s % 3); }
constexpr uint8_t stage_range2_start(uint32_t s) { return static_cast<uint8_t>(0x30 + 2 * s); }
constexpr uint8_t stage_range2_length(uint32_t s) { return static_cast<uint8_t>(1 + s % 2); }
constexpr uint16_t stage_word3(uint32_t s) { return static_cast<uint16_t>(0x0100 * s + 0x40); }
constexpr uint32_t kStages = 10;

// ---- Colours (bank 04): lists 0, 2, ... 18 the stages' 60 colours (for
// colours 192-255), list 28 the base colours 1-15, list 30 the 60 colours of
// 128-191; the row table's first row. A 15-bit colour of list l, word i.
// The stages' lists (0-18) load colours 192-255 from word 0 on, colour 0 of
// each row left out, so their words 15-17 are colours 1-3 of row 13, the
// enemies' sprite row (sprite_frame_sources.h): an outline, a body and a face
// of our own, lit, that nothing in the stage's play writes over.
constexpr uint16_t kEnemyRowColours[3] = {0x5EF7, 0x0A7F, 0x7BDE};
constexpr uint32_t kEnemyRowFirstWord = 15;
// List 28's words 4-6 are the base colours 5-7, which background 3 reads as
// colours 1-3 of its palette 1: the row whose colours the status strip's
// letters and the in-game menu's font take in play (the menu's font names
// that row's colour table). White and two greys of our own, so the letters
// read the same on every stage.
constexpr uint16_t kTextRowColours[3] = {0x7FFF, 0x5AD6, 0x318C};
constexpr uint32_t kTextRowList = 28, kTextRowFirstWord = 4;
constexpr uint16_t list_colour(uint32_t list, uint32_t i) {
    if (list <= 18 && i >= kEnemyRowFirstWord && i < kEnemyRowFirstWord + 3) return kEnemyRowColours[i - kEnemyRowFirstWord];
    if (list == kTextRowList && i >= kTextRowFirstWord && i < kTextRowFirstWord + 3) return kTextRowColours[i - kTextRowFirstWord];
    return static_cast<uint16_t>(((list * 3 + i) & 31) | ((i * 5 + list) & 31) << 5 | ((31 - i % 32) & 31) << 10);
}
constexpr uint16_t kRowColours[3] = {0x7FFF, 0x03E0, 0x001F};
// Palette set s (bank 09 $E800 + 256 s, sets 0-18): colour c; in the
// opening's sets background palette 7 is its pictures' (opening_pictures.h).
constexpr uint32_t kPaletteSetCount = 19;
constexpr bool opening_set(uint32_t s) {
    for (uint32_t o : kOpeningPaletteSets)
        if (o == s) return true;
    return false;
}
// The scrolling stages' sets (0-9 but the mode-7 stages 3 and 4, whose plane
// has pictures of its own, plane_source.h) give background palettes 1-7, the
// block kinds' palettes, the colours the built-in tile block's pictures use: 1 the
// mortar, 2-4 the stone bricks and 5 their lit top row (stone of the kind's
// tint), 6-8 the earth (mid, dark, light specks), 9 and 10 the grass.
constexpr uint16_t rgb15(uint32_t r, uint32_t g, uint32_t b) {
    return static_cast<uint16_t>((r > 31 ? 31 : r) | (g > 31 ? 31 : g) << 5 | (b > 31 ? 31 : b) << 10);
}
constexpr uint32_t kBlockColours = 10;
constexpr uint16_t block_colour(uint32_t kind, uint32_t i) {
    // The stone's tint by kind: red, green and blue added to the grey.
    constexpr uint32_t kTint[8][3] = {{0, 0, 0}, {3, 2, 0}, {1, 1, 3}, {4, 3, 0}, {2, 2, 1},
                                      {1, 2, 3}, {4, 2, 1}, {2, 3, 1}};
    const uint32_t* t = kTint[kind & 7];
    constexpr uint32_t kGrey[6] = {0, 6, 21, 19, 23, 27};
    if (i >= 1 && i <= 5) return rgb15(kGrey[i] + t[0], kGrey[i] + t[1], kGrey[i] + t[2]);
    switch (i) {
        case 6: return rgb15(16, 10, 5);
        case 7: return rgb15(12, 7, 3);
        case 8: return rgb15(20, 14, 8);
        case 9: return rgb15(5, 18, 5);
        case 10: return rgb15(11, 24, 8);
        default: return 0;
    }
}
constexpr uint16_t set_colour(uint32_t s, uint32_t c) {
    if (opening_set(s) && c / 16 == kOpeningPalette) return opening_colour(c % 16);
    if (s < kStages && !mode7_stage(s) && c / 16 >= 1 && c / 16 <= 7 && c % 16 >= 1 && c % 16 <= kBlockColours)
        return block_colour(c / 16, c % 16);
    return static_cast<uint16_t>((c & 31) | ((s * 2 + c / 32) & 31) << 5 | ((s + c) & 31) << 10);
}

// ---- Packed map streams (bank 04): the table at $A122 and streams 0-23:
// 0-3 the stage start's, the title's and the continue screen's pictures, 5-11
// the final roll's pages, 12-23 the ending's interludes (segment n picture 12
// + n, table offset 24 + 2n); 4 and 5-23 a band of their own tile.
constexpr uint32_t kMapStreamTable = 0xA122;
// The title's picture (stream 1): the blank word (the text screens' fill,
// which the text layer does not draw), the map buffer's byte offset of row
// r, column c, and the word of character c (text font tile 0x180 + c,
// palette 3, in front).
constexpr uint16_t kTitleBlankWord = 0x0045;
constexpr uint16_t title_picture_offset(uint32_t row, uint32_t column) {
    return static_cast<uint16_t>(64 * row + 2 * column);
}
constexpr uint16_t title_text_word(char c) { return static_cast<uint16_t>(0x2000 | 3 << 10 | (0x180 + c)); }
constexpr uint16_t kTitleMenuBlankWord = 0x2000 | 3 << 10 | kTitleBlankWord;
// The stage start's picture (stream 0) labels the status strip: rows 0-4 of
// the map buffer, which VRAM word 0x5F00 takes; character c in the status
// font (tile 0x180 + status_character(c), palette 1, in front, as the status
// display's digits).
constexpr uint16_t status_offset(uint32_t row, uint32_t column) { return static_cast<uint16_t>(64 * row + 2 * column); }
constexpr uint16_t status_text_word(char c) {
    return static_cast<uint16_t>(0x2000 | 1 << 10 | (0x180 + status_character(c)));
}
constexpr uint32_t kMapStreams = 24;
// The tile word of picture n's band (n 4-23): row 4, 32 words.
constexpr uint16_t picture_band_word(uint32_t n) { return static_cast<uint16_t>(0x0400 + n); }
// The stream's bytes (from the command of the first to the closing 0).
const std::vector<uint8_t>& map_stream(uint32_t n);
// The stream's address in bank 04.
uint32_t map_stream_address(uint32_t n);

// ---- Packed streams of the unpack table's entries 40 and 41.
constexpr uint32_t kEntry40Source = 0x154600, kEntry41Source = 0x15D000;  // EmuMemory offsets
// The bytes the entry unpacks to (0x2000 and 0x1800), and the stream.
std::vector<uint8_t> packed_plain(int entry);
std::vector<uint8_t> pack_groups(const std::vector<uint8_t>& plain);

void put_video_tables(std::vector<uint8_t>& image);

}  // namespace morevant::writer
