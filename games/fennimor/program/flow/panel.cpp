// Lives and pirates panel, stage number, deck title box and sprite curtain.
#include "games/fennimor/program/flow/panel.h"

#include "games/fennimor/program/command_ring.h"
#include "games/fennimor/program/flow/flow_ram.h"
#include "games/fennimor/program/play/play_ram.h"
#include "games/fennimor/program/text_helpers.h"

namespace fennimor {

namespace {

// Draws the status row, title box and curtain straight into tile, colour and sprite memory. The
// lives and pirates rows are blanked before their icons are drawn, so a falling count leaves none
// behind. The title box and curtain helpers pass values in Z80Regs: A selects a colour, C carries
// it, HL holds a cell or a start position and IY the next sprite.
void row_put(uint16_t first, int count, uint8_t code, uint8_t colour) {
    for (int i = 0; i < count; ++i) cell_put(static_cast<uint16_t>(first + i), code, colour);
}

constexpr uint16_t kLivesRow = 0xD061;
constexpr int kLivesCells = 6;
constexpr uint16_t kPiratesRow = 0xD069;
constexpr int kPiratesCells = 14;
constexpr uint16_t kStageNumberCell = 0xD07E;
constexpr uint8_t kStageLabelRecord = 0x23;

// Three screen rows: the top is 0xD148 to 0xD157, the sides 0xD168 and 0xD177, the bottom 0xD188
// to 0xD197.
constexpr uint16_t kBoxTop = 0xD148;
constexpr uint16_t kBoxRight = 0xD177;
constexpr uint16_t kBoxBottomRight = 0xD197;
constexpr uint16_t kBoxLeft = 0xD168;
constexpr uint16_t kBoxBottom = 0xD188;
constexpr int kBoxWidth = 16;

}  // namespace

void lives_draw() {
    row_put(kLivesRow, kLivesCells, 0x20, 0x17);
    const uint8_t lives = Z80Memory[kPlayerRecord + kRecordLives];
    if (lives <= 1) return;
    // One icon fewer than the lives, up to six: 3 lives give 2 icons, 9 give 6.
    const int icons = lives - 1 < kLivesCells ? lives - 1 : kLivesCells;
    row_put(kLivesRow, icons, 0x9D, 0x18);
}

void pirates_left_draw() {
    row_put(kPiratesRow, kPiratesCells, 0x20, 0x07);
    const bool bonus = Z80Memory[kBonusStage] != 0;
    // Bit 4 of the frame count selects one of two neighbouring codes, so the icon changes every 16
    // counts when redrawn.
    const uint8_t icon = static_cast<uint8_t>((bonus ? 0xF8 : 0x9E) + ((Z80Memory[kFrameCount] >> 4) & 1));
    // The row has room for the most any stage hides; a larger count (a
    // damaged stage record) fills the row and no further.
    const uint8_t left = Z80Memory[kHiddenLeft];
    row_put(kPiratesRow, left < kPiratesCells ? left : kPiratesCells, icon, bonus ? 0x18 : 0x0E);
}

void stage_number_draw() {
    Z80Memory[kStageNumberCell] = 0x20;
    Z80Memory[kStageNumberCell + 1] = 0x20;
    z80_queue_command(0, kStageLabelRecord);
    Z80Regs.A = Z80Memory[kPlayerRecord + kRecordStageNumber];
    Z80Regs.HL = kStageNumberCell;
    Z80Regs.C = 0x0B;
    bcd_draw_short();
}

void title_box_draw() {
    uint16_t tile = kRomTitleBoxTiles;
    // The 34 ROM tiles run clockwise from the top left corner, so the bottom row is written right
    // to left and the four parts must keep this order.
    auto next = [&tile] { return Z80Memory[tile++]; };
    for (int i = 0; i < kBoxWidth; ++i) Z80Memory[static_cast<uint16_t>(kBoxTop + i)] = next();
    Z80Memory[kBoxRight] = next();
    for (int i = 0; i < kBoxWidth; ++i) Z80Memory[static_cast<uint16_t>(kBoxBottomRight - i)] = next();
    Z80Memory[kBoxLeft] = next();
    Z80Regs.A = 0;
    title_box_colour();
}

// Leaves HL one past the row, so the caller reloads it for the bottom; C stays as it was for the
// sides.
void title_box_fill_row() {
    for (int i = 0; i < kBoxWidth; ++i) {
        Z80Memory[Z80Regs.HL] = Z80Regs.C;
        Z80Regs.HL = static_cast<uint16_t>(Z80Regs.HL + 1);
    }
}

void title_box_colour() {
    Z80Regs.C = Z80Memory[static_cast<uint16_t>(kRomTitleBoxColours + Z80Regs.A)];
    Z80Regs.HL = kBoxTop + kCellAttributeOffset;
    title_box_fill_row();
    Z80Regs.HL = kBoxBottom + kCellAttributeOffset;
    title_box_fill_row();
    Z80Memory[kBoxLeft + kCellAttributeOffset] = Z80Regs.C;
    Z80Memory[kBoxRight + kCellAttributeOffset] = Z80Regs.C;
}

void title_box_cycle() {
    if ((Z80Memory[kFrameCount] & 2) != 0) return;
    uint8_t step = Z80Memory[kTitleBoxStep];
    Z80Memory[kTitleBoxStep] = static_cast<uint8_t>(step + 1);
    // A stored 3 draws colour 0 and stores 0, so the colours run 0, 1, 2, 0, 0, 1, 2, 0.
    if (step >= 3) {
        Z80Memory[kTitleBoxStep] = 0;
        step = 0;
    }
    Z80Regs.A = step;
    title_box_colour();
}

void curtain_column() {
    for (int i = 0; i < 4; ++i) {
        field(Z80Regs.IY, kSpriteCode) = 0xFE;
        field(Z80Regs.IY, kSpriteAttr) = 0;
        field(Z80Regs.IY, kSpriteX) = Z80Regs.L;
        field(Z80Regs.IY, kSpriteY) = static_cast<uint8_t>(Z80Regs.H + 16 * i);
        // IY ends at the entry after this column, where the next call continues.
        Z80Regs.IY = static_cast<uint16_t>(Z80Regs.IY + 4);
    }
}

void curtain_place() {
    // The two upper columns come first because curtain_open_step moves entries 0 to 7 up and the
    // rest down. 0x4060 means X 0x60 and Y 0x40, 0x50, 0x60 and 0x70.
    constexpr uint16_t kColumns[4] = {0x4060, 0x4050, 0x8060, 0x8050};  // first Y, X
    Z80Regs.IY = kSpriteTable;
    for (uint16_t column : kColumns) {
        Z80Regs.HL = column;
        curtain_column();
    }
}

void curtain_open_step() {
    for (int i = 0; i < 16; ++i) {
        uint8_t& y = field(sprite_entry(i), kSpriteY);
        // Y wraps as a byte, for a sprite at 0x40 on the 65th step, so the caller has to end the
        // motion.
        y = static_cast<uint8_t>(i < 8 ? y - 1 : y + 1);
    }
}

}  // namespace fennimor
