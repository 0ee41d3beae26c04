/*
 * Draws the parts of a status panel by turning register values into tiles and attributes and
 * handing them to the block, number and cell writers. The public functions read the class, level
 * or value from the registers, limit it to its table and add the part's offset to A1. Those that
 * change registers hold a Kept object, so a caller can draw several parts in a row from the same
 * base A1.
 */
#include "games/tallowmere/program/stage/panel_elements.h"

#include <algorithm>

#include "games/tallowmere/data/stage_tables.h"
#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/program/stage/big_glyph.h"
#include "games/tallowmere/program/stage/stage_common.h"
#include "games/tallowmere/program/video/text_cells.h"
#include "games/tallowmere/program/video/text_layer.h"

namespace tallowmere {

const char* const kPanelClassNames[5] = {"   E L F   L @", "   WIZARD  L @", "   FIGHTER L @", "   CLERIC  L @",
                                         "   DWARF   L @"};
const uint16_t kPortraitTiles[5] = {1336, 1332, 1212, 1328, 1340};
const uint16_t kHurtPortraitTiles[5] = {1288, 1284, 1164, 1280, 1292};
const uint16_t kSpecialPortraitTiles[5] = {5300, 5296, 5260, 5308, 5304};
const uint16_t kPortraitAttributes[5] = {9, 16, 13, 12, 15};

namespace {

constexpr uint32_t kScoreSlots[3] = {0x22308, 0x22B08, 0x23308};
constexpr uint16_t kSmallFont = 0xC080, kIconLastAttribute = 26;
constexpr uint16_t kLivesTiles[8] = {2240, 2242, 2244, 2246, 2248, 2250, 2252, 2254};

// Keeps the registers the element writers use.
struct Kept {
    int32_t d0, d1, d4;
    uint32_t a1;
    // The copy is taken on construction and written back on every way out of the scope, so it must
    // be declared before the first register is changed.
    Kept() : d0(M68kRegs.D0), d1(M68kRegs.D1), d4(M68kRegs.D4), a1(M68kRegs.A1) {}
    ~Kept() { M68kRegs.D0 = d0, M68kRegs.D1 = d1, M68kRegs.D4 = d4, M68kRegs.A1 = a1; }
};

// Keeps the low four bits and limits them to the last class: 0x12 gives 2, and 7 gives 4.
int class_of(int32_t reg) { return std::min<uint32_t>(m68k_low_b(reg) & 15, 4); }

void block_at(uint32_t offset, uint16_t tile, uint16_t attribute, uint16_t last) {
    const Kept kept;
    M68kRegs.A1 += offset;
    M68kRegs.D0 = tile, M68kRegs.D1 = attribute, M68kRegs.D4 = last;
    block3x4_put();
}

// The class comes from D0 here, but from D1 in icon, where D0 holds the level.
void portrait(const uint16_t* tiles, bool special) {
    const int c = class_of(M68kRegs.D0);
    const uint16_t attribute = special ? 0 : kPortraitAttributes[c];
    block_at(panel_at::portrait, tiles[c], attribute, attribute);
}

void icon(uint32_t offset, const uint16_t (&tiles)[5][8], const uint16_t (&attributes)[5][8]) {
    const int c = class_of(M68kRegs.D1);
    const uint32_t level = std::min<uint32_t>(m68k_low_b(M68kRegs.D0), 7);
    block_at(offset, tiles[c][level], attributes[c][level], kIconLastAttribute);
}

void gauge_cell(uint32_t* at, uint16_t tile, uint16_t attribute) {
    text_cell_put(*at, static_cast<uint16_t>(0xC000 + tile), attribute);
    *at += kColumnBytes;
}

}  // namespace

// Only the byte 64 ('@') ends the loop, so each text must contain one; a zero byte does not stop
// it. The character is added to the font base: 'E' (0x45) gives 0xC0C5.
void small_text_put(uint32_t cell, const char* text, uint16_t attribute) {
    for (; *text != 64; ++text, cell += kColumnBytes)
        text_cell_put(cell, static_cast<uint16_t>(kSmallFont + static_cast<uint8_t>(*text)), attribute);
}

void score_draw() {
    const Kept kept;
    // The slots lie 0x800 bytes apart, which is 16 columns. D1 must be read as the slot before it
    // is set to 0 for the number writer.
    M68kRegs.A1 = text_cell_address(kScoreSlots[std::min<uint32_t>(m68k_low_w(M68kRegs.D1), 2)]);
    M68kRegs.D1 = 0;
    bcd8_put();
}

void class_name_put() { small_text_put(M68kRegs.A1 + panel_at::class_name, kPanelClassNames[class_of(M68kRegs.D0)], 0); }
void portrait_put() { portrait(kPortraitTiles, false); }
void portrait_hurt_put() { portrait(kHurtPortraitTiles, false); }
void portrait_special_put() { portrait(kSpecialPortraitTiles, true); }
void weapon_icon_put() { icon(panel_at::weapon, kWeaponIconTiles, kWeaponIconAttributes); }
void armour_icon_put() { icon(panel_at::armour, kArmourIconTiles, kArmourIconAttributes); }

void lives_icon_put() {
    const Kept kept;
    M68kRegs.D0 = kLivesTiles[std::min<uint32_t>(m68k_low_b(M68kRegs.D0), 7)];
    M68kRegs.A1 += panel_at::lives;
    block3x2_put();
}

void level_number_put() {
    const Kept kept;
    M68kRegs.A1 += panel_at::level;
    number2_put_capped();
}

void vitality_gauge_put() {
    const Kept kept;
    const int32_t value = static_cast<int16_t>(M68kRegs.D2), maximum = static_cast<int16_t>(M68kRegs.D3);
    M68kRegs.D0 = value < 0 ? 0 : value;
    number2_put_capped();
    uint32_t at = M68kRegs.A1;
    for (int k = 0; k < kGaugeCells; ++k) {
        const uint32_t cell = at + kColumnBytes * k;
        // Each cell is checked against the tile map before the direct write, so a stray A1 cannot
        // make the loop write elsewhere in the image.
        if (image_contains(cell, 4) && cell >= image_address(kImageScroll1Map) &&
            cell + 4 <= image_address(kImageScroll1Map + kTileMapBytes))
            m68k_write_w(cell, kGaugeClearCode);
    }
    // The first cell is full from 7 up and loses one tile step per point below that: 3 gives
    // 0x404, and 0 or less gives 0x407.
    gauge_cell(&at, value >= 7 ? 0x400 : static_cast<uint16_t>(0x407 - std::max(value, 0)), 0);
    int32_t r = value - 8;
    // r is what remains of the value for cell k, and the maximum decides how many cells are drawn.
    // Value 20 of 40 starts with r = 12: cell 1 is full (0x410), cell 2 has r = 4 and gets 0x414,
    // cells 3 and 4 are empty (0x420), and the loop ends at k = 5, where the end cap goes.
    for (int k = 1; k < kGaugeCells && 8 * k < maximum; ++k, r -= 8) {
        const uint16_t full = k <= 3 ? 0x410 : k <= 7 ? 0x408 : 0x418;
        const uint16_t attribute = static_cast<uint16_t>(k <= 3 ? k : (k - 4) % 4);
        const uint16_t tile = r >= 8 ? full : r > 0 ? static_cast<uint16_t>(full + 8 - r) : 0x420;
        gauge_cell(&at, tile, attribute);
    }
    gauge_cell(&at, kGaugeEndCap, 0);
}

}  // namespace tallowmere
