#include "games/morevant/program/data/transfer_tables.h"

#include <array>

#include "games/morevant/data/status_font.h"
#include "games/morevant/port/files/startup_tables.h"

namespace morevant {
namespace {

// The unpack table's entries: destination in bank $7F, source as its
// EmuMemory offset (where the port keeps the game's packed data), length.
struct UnpackEntry {
    uint16_t destination;
    uint32_t source;
    uint16_t length;
};
constexpr std::array<UnpackEntry, kUnpackEntries> kUnpackTable = {{
    {0x0000, 0x1F88A0, 0x3000}, {0x0000, 0x1DB000, 0x2200}, {0x0000, 0x1DB000, 0x7800}, {0xA000, 0x1E2800, 0x5940},
    {0x0000, 0x1DB000, 0x7800}, {0xA000, 0x1E2800, 0x5000}, {0x0000, 0x1DB000, 0x7800}, {0x0000, 0x1E8140, 0x3860},
    {0x0000, 0x1E7800, 0x6DC0}, {0x0000, 0x1E2800, 0x3EA0}, {0x0000, 0x1FE000, 0x0E20}, {0x0000, 0x1DB000, 0x0C00},
    {0xA000, 0x1E66A0, 0x2600}, {0x0000, 0x1E0800, 0x1D00}, {0x0000, 0x1E8DA0, 0x1B00}, {0x0000, 0x1EAA60, 0x0100},
    {0x0000, 0x1DB000, 0x3800}, {0xA000, 0x1EA8A0, 0x0180}, {0x0000, 0x1E51C0, 0x2000}, {0x0000, 0x1DD200, 0x1000},
    {0x0000, 0x1E63A0, 0x1D00}, {0x0000, 0x1DB000, 0x0800}, {0x0000, 0x1DB800, 0x0800}, {0x0000, 0x1EF400, 0x0900},
    {0x0000, 0x1DB000, 0x01A0}, {0x9800, 0x1FEE20, 0x0500}, {0x0000, 0x1F70A0, 0x1000}, {0x0000, 0x1F80A0, 0x0800},
    {0x0000, 0x1DB000, 0x7800}, {0x0000, 0x1E5A80, 0x0720}, {0xA000, 0x1E2800, 0x3280}, {0x0000, 0x1E2800, 0x7000},
    {0x9000, 0x1E61A0, 0x0200}, {0x0000, 0x1E9800, 0x1260}, {0x6000, 0x1DE800, 0x2000}, {0x0000, 0x1EB9A0, 0x7F00},
    {0xA000, 0x1F38A0, 0x3800}, {0x0000, 0x1FB8A0, 0x1700}, {0x0000, 0x1FCFA0, 0x0800}, {0xA000, 0x1F38A0, 0x3800},
    {0x0000, 0x154600, 0x2000}, {0x2000, 0x15D000, 0x1800}, {0x0000, 0x1EC640, 0x3800}, {0x9980, 0x1FEE20, 0x0500},
    {0xA000, 0x1F5200, 0x3800}, {0xA000, 0x1EFE40, 0x3800}, {0x0000, 0x1E9800, 0x0720}, {0x0000, 0x1F9300, 0x0720},
    {0x0000, 0x1EF940, 0x4700}, {0x5000, 0x1EB9A0, 0x1100}, {0x0000, 0x1EFE00, 0x3000}, {0x0000, 0x1F2E00, 0x1000},
    {0x0400, 0x1EE080, 0x26C0}, {0x0000, 0x1F2F00, 0x2300}, {0x0000, 0x1F8A00, 0x0900},
}};

// The stages' block lists: the blocks (source offset, length) unpacked one
// after the other from destination 0.
struct Block {
    uint32_t source;
    uint16_t length;
};
const std::array<std::vector<Block>, kStageBlockLists> kStageBlocks = {{
    {{0x1E8140, 0x3860}, {0x1EB9A0, 0x1100}, {0x1ECAA0, 0x0720}, {0x1ED1C0, 0x1260}, {0x1EE420, 0x0720},
     {0x1EEB40, 0x0E00}},
    {{0x1E7800, 0x6DC0}, {0x1EE5C0, 0x0E00}, {0x1EF3C0, 0x0C20}},
    {{0x1E2800, 0x3EA0}, {0x1EACA0, 0x2400}, {0x1ED0A0, 0x2260}, {0x1EF300, 0x03E0}, {0x1EF6E0, 0x0720}},
    {{0x1E2500, 0x0BA0}, {0x1E30A0, 0x0720}, {0x1E37C0, 0x1A00}},
    {{0x1E71C0, 0x0A00}, {0x1E7BC0, 0x03E0}, {0x1E7FA0, 0x0E00}},
    {{0x1EAB60, 0x4180}, {0x1EECE0, 0x0720}},
    {{0x1E63A0, 0x1D00}, {0x1E80A0, 0x1260}, {0x1E9300, 0x2400}, {0x1EB700, 0x2260}, {0x1ED960, 0x0720}},
    {{0x1EAA60, 0x0100}, {0x1EAB60, 0x1100}, {0x1EBC60, 0x2260}, {0x1EDEC0, 0x03E0}, {0x1EE2A0, 0x1A00},
     {0x1EFCA0, 0x0720}, {0x1F03C0, 0x2E60}},
    {{0x1E9F20, 0x0900}, {0x1EA820, 0x1100}, {0x1EB920, 0x2260}, {0x1EDB80, 0x03E0}, {0x1EDF60, 0x0C20},
     {0x1EEB80, 0x0720}, {0x1EF2A0, 0x2E60}, {0x1F2100, 0x0E00}},
    {{0x1E9F20, 0x2000}, {0x1EBF20, 0x0720}, {0x1EC640, 0x3800}},
}};

// Our VRAM upload records: record n moves 0x1000 words from work RAM
// $7F:2000 x (n mod 8) to VRAM word 0x1000 x (n mod 8), but for the title's
// block 91 (record 13), which follows the text draw's font copy: it takes
// the font at $7F:0000 to the text layer's characters at VRAM 0x5000; for
// the stage start's record 5, which takes the status strip's glyphs
// (data/status_font.h) to VRAM 0x5C00, where the strip reads them; for
// the opening's sprite pages (records 30 and 38 to VRAM 0x6000, 31 and 39 to
// 0x7000), which take the scene actors' sprite graphics from ROM $05:B000
// and $05:D000 (the data writer's scene_sprite_tiles.h); and for the
// opening's pictures (its opening_pictures.h): its tile set at ROM $01:B800
// to VRAM 0x4000 (record 28, the first and third screens' block 196: the
// layers' tiles from 512) and to 0x2000 (record 34, the second screen's
// block 238: its tiles from 0), the three screens' maps at $01:C000, $D000
// and $E000 to background 1's map at VRAM 0 (records 32, 33 and 35: blocks
// 224, 231 and 245) and the far sky at $01:F000 to background 2's at 0x1000
// (record 36: the third screen's block 252, which by the rule would take
// work RAM over the tile set), each map two 32 x 32 screens of 2048 words.
struct UploadRecord {
    uint32_t source;
    uint16_t vram, words;
};
constexpr uint32_t kTitleFontRecord = 13, kStatusFontRecord = 5;
constexpr uint32_t kSceneSpritePages[2] = {0x05B000, 0x05D000};
constexpr uint32_t kOpeningTiles = 0x01B800, kOpeningTileWords = 0x0100;
constexpr uint32_t kOpeningMaps[4] = {0x01C000, 0x01D000, 0x01E000, 0x01F000};
constexpr uint16_t kOpeningMapWords = 0x0800;
constexpr uint16_t kUploadWords = 0x1000;
constexpr UploadRecord upload_record(uint32_t n) {
    switch (n) {
        case kTitleFontRecord: return {0x7F0000, 0x5000, kUploadWords};
        case kStatusFontRecord:
            return {kStatusFontBank << 16 | kStatusFontAt, kStatusFontVram,
                    static_cast<uint16_t>(kStatusFontCharacters * kStatusFontTileBytes / 2)};
        case 30: case 38: return {kSceneSpritePages[0], 0x6000, kUploadWords};
        case 31: case 39: return {kSceneSpritePages[1], 0x7000, kUploadWords};
        case 28: return {kOpeningTiles, 0x4000, kOpeningTileWords};
        case 34: return {kOpeningTiles, 0x2000, kOpeningTileWords};
        case 32: return {kOpeningMaps[0], 0x0000, kOpeningMapWords};
        case 33: return {kOpeningMaps[1], 0x0000, kOpeningMapWords};
        case 35: return {kOpeningMaps[2], 0x0000, kOpeningMapWords};
        case 36: return {kOpeningMaps[3], 0x1000, kOpeningMapWords};
        default: return {0x7F0000 | 0x2000 * (n % 8), static_cast<uint16_t>(0x1000 * (n % 8)), kUploadWords};
    }
}

// The byte-pixel records: both read the packed pixels at $7F:0000, start at
// VRAM byte 0 and convert 256 tiles; palette bases 0x00 and 0x40.
constexpr uint32_t kPixelSource = 0x7F0000;
constexpr uint8_t kPixelBases[2] = {0x00, 0x40};

struct Writer {
    TransferTablesTemplate t;
    void put8(uint32_t v) { t.bytes.push_back(static_cast<uint8_t>(v)); }
    void put16(uint32_t v) { put8(v), put8(v >> 8); }
    void put_address(uint32_t console) {
        t.relocations.push_back(static_cast<uint16_t>(t.bytes.size()));
        put16(console), put8(console >> 16);
    }
};

// The stage lists' places, built with the template.
std::array<uint32_t, kStageBlockLists + 1> g_list_at{};

TransferTablesTemplate build() {
    Writer w;
    for (uint32_t n = 0; n < kVramUploadRecords; ++n) {
        const UploadRecord r = upload_record(n);
        w.put_address(r.source);
        w.put16(r.vram);
        w.put16(r.words);
    }
    for (uint8_t base : kPixelBases) {
        w.put_address(kPixelSource);
        w.put16(0), w.put8(0), w.put8(0), w.put8(base);
    }
    for (const UnpackEntry& e : kUnpackTable) {
        w.put16(e.destination);
        w.put_address(console_address_of_offset(e.source));
        w.put16(e.length);
    }
    for (int s = 0; s < kStageBlockLists; ++s) {
        g_list_at[s] = static_cast<uint32_t>(w.t.bytes.size());
        w.put8(static_cast<uint32_t>(kStageBlocks[s].size())), w.put8(0), w.put8(0);
        for (const Block& b : kStageBlocks[s]) {
            w.put_address(console_address_of_offset(b.source));
            w.put16(b.length);
        }
    }
    g_list_at[kStageBlockLists] = static_cast<uint32_t>(w.t.bytes.size());
    return w.t;
}

}  // namespace

const TransferTablesTemplate& transfer_tables_template() {
    static const TransferTablesTemplate kTemplate = build();
    return kTemplate;
}

const uint8_t* transfer_table_bytes(uint32_t table_at, uint32_t table_bytes, uint32_t offset, uint32_t width) {
    if (offset > table_bytes || width > table_bytes - offset || table_at + table_bytes > kTransferTablesBytes)
        return nullptr;
    return transfer_descriptor_tables + table_at + offset;
}

uint16_t transfer_table_word(uint32_t table_at, uint32_t table_bytes, uint32_t offset) {
    const uint8_t* p = transfer_table_bytes(table_at, table_bytes, offset, 2);
    return p != nullptr ? static_cast<uint16_t>(p[0] | p[1] << 8) : 0;
}

uint8_t transfer_table_byte(uint32_t table_at, uint32_t table_bytes, uint32_t offset) {
    const uint8_t* p = transfer_table_bytes(table_at, table_bytes, offset, 1);
    return p != nullptr ? *p : 0;
}

uint32_t stage_block_list_at(uint32_t stage) {
    transfer_tables_template();
    return stage < kStageBlockLists ? g_list_at[stage] : 0;
}

uint32_t stage_block_list_bytes(uint32_t stage) {
    transfer_tables_template();
    return stage < kStageBlockLists ? g_list_at[stage + 1] - g_list_at[stage] : 0;
}

}  // namespace morevant
