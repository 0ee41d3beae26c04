// The deck map, its drawing and the sweep's starting places.
#include "games/fennimor/program/play/deck.h"

#include "games/fennimor/program/command_ring.h"
#include "games/fennimor/program/flow/panel.h"
#include "games/fennimor/program/play/hazards.h"
#include "games/fennimor/program/play/play_access.h"
#include "games/fennimor/program/program_ram.h"

namespace fennimor {

namespace {

// Unpacks a stage layout into a map of 12 rows by 16 bytes and paints it as blocks of two by two
// tiles. deck_build fills the border, sets DE to the layout and C to the obstacle code, and
// deck_unpack writes the map through HL. deck_draw_all then paints floor, cells, frame and hatches
// in that order, with later layers covering earlier ones. The helpers pass tile, attribute and
// addresses in the shared Z80Regs, so a routine's register effects are part of its contract.
constexpr uint16_t kFrameTop = 0xD081;
constexpr uint16_t kFrameBottom = 0xD3A1;
constexpr uint16_t kFrameRight = 0xD0BF;
constexpr uint16_t kFrameLeft = 0xD0A0;
constexpr int kFrameRowCells = 30;
constexpr int kFrameColumnCells = 24;
// The picture holds 30 row codes and then 24 column codes, so 30 + 24 = 54 is also where the
// attributes begin.
constexpr int kBonusAttributeOffset = 54;  // a bonus frame code's attribute lies 54 bytes on
constexpr uint8_t kFloorAttribute = 0x14;

void put_cell(uint16_t cell, uint8_t code, uint8_t attribute) {
    mem(cell) = code;
    mem(cell, kCellAttributeOffset) = attribute;
}

// The frame's tiles from HL: `count` cells `stride` apart, codes from DE; the
// attribute is C, or the byte 54 after each code for the bonus frame.
void frame_run(uint16_t cell, int count, int stride, bool own_attributes) {
    // DE is copied and left as it was, so two runs in a row draw the same codes on opposite sides.
    uint16_t code = Z80Regs.DE;
    for (int i = 0; i < count; ++i) {
        const uint8_t attribute = own_attributes ? mem(code, kBonusAttributeOffset) : Z80Regs.C;
        put_cell(static_cast<uint16_t>(cell + stride * i), mem(code), attribute);
        code = static_cast<uint16_t>(code + 1);
    }
    Z80Regs.B = 0;  // the count ran down
}

// `count` 2-bit values of the layout byte at DE, top bits first, into the map
// from HL: 2 and 3 become the obstacle code in C.
void unpack_cells(int count) {
    const uint8_t packed = mem(Z80Regs.DE);
    for (int i = 0; i < count; ++i) {
        // The shifts are 6, 4, 2 and 0: 0x1B unpacks to 0, 1, 2, 3, and with C = 4 it is stored as
        // 0, 1, 4, 4.
        const uint8_t value = (packed >> (6 - 2 * i)) & 3;
        mem(Z80Regs.HL) = (value & 2) != 0 ? Z80Regs.C : value;
        Z80Regs.HL = static_cast<uint16_t>(Z80Regs.HL + 1);
    }
    // DE moves on one whole byte even when just three values were taken, which keeps the rows four
    // bytes apart.
    Z80Regs.DE = static_cast<uint16_t>(Z80Regs.DE + 1);
}

}  // namespace

// A deck cell is two tiles wide and two high, hence 2 per column and two tile rows of 0x20 per
// row. Row 1, column 2 gives 0xD0A1 + 0x44 = 0xD0E5.
uint16_t deck_tile(int row, int column) { return static_cast<uint16_t>(kDeckTiles + 0x40 * row + 2 * column); }

void draw_block() {
    const uint8_t tile = Z80Regs.A;
    const uint8_t attribute = Z80Regs.C;
    const uint16_t at = Z80Regs.IY;
    put_cell(at, tile, attribute);
    put_cell(static_cast<uint16_t>(at + 1), static_cast<uint8_t>(tile + 1), attribute);
    put_cell(static_cast<uint16_t>(at + 0x20), static_cast<uint8_t>(tile + 0x10), attribute);
    put_cell(static_cast<uint16_t>(at + 0x21), static_cast<uint8_t>(tile + 0x11), attribute);
}

void deck_unpack_byte() { unpack_cells(4); }

void deck_unpack() {
    Z80Regs.HL = kDeckMap;
    for (int row = 0; row < kDeckRows; ++row) {
        for (int i = 0; i < 3; ++i) deck_unpack_byte();
        unpack_cells(3);  // the fourth byte's lowest two bits are not read
        // Three bytes of four cells and one of three make 15 columns. The sixteenth byte keeps the
        // index at 16 * row + column and also separates the end of one row from the start of the
        // next.
        mem(Z80Regs.HL) = kOffDeck;  // column 15
        Z80Regs.HL = static_cast<uint16_t>(Z80Regs.HL + 1);
    }
}

void deck_build() {
    // The fill runs through the map as well as the border, so it must come before deck_unpack or
    // it would wipe the layout.
    for (uint16_t a = kDeckBorder; a < kDeckMap + kDeckCells; ++a) mem(a) = kOffDeck;
    const uint8_t stage = mem(kStageIndex);
    Z80Regs.DE = rom_word(kRomLayouts, stage & 0x0F);
    // Stage index 0x13 uses layout 3 and obstacle code 3 + 2 = 5.
    Z80Regs.C = static_cast<uint8_t>((stage & 3) + 2);
    deck_unpack();
}

// C is not set here, so the caller supplies the obstacle code; the border is not written either.
void deck_build_attract() {
    Z80Regs.DE = kRomAttractLayout;
    deck_unpack();
}

void deck_draw_floor() {
    Z80Regs.C = kFloorAttribute;
    for (int row = 0; row < kDeckRows; ++row) {
        for (int column = 0; column < kDeckColumns; ++column) {
            Z80Regs.IY = deck_tile(row, column);
            // Four floor tiles repeat across each row. C is set once, as draw_block does not
            // change it.
            Z80Regs.A = rom_byte(kRomFloorTiles, column & 3);
            draw_block();
        }
    }
}

void deck_draw_cells() {
    for (int row = 0; row < kDeckRows; ++row) {
        for (int column = 0; column < kDeckColumns; ++column) {
            const uint8_t value = deck(static_cast<uint8_t>(16 * row + column)) & 7;
            if (value == 0) continue;
            // Tile and attribute are stored in pairs from value 1 up, so value 3 reads bytes 4 and
            // 5. A barrel takes its attribute from RAM instead.
            Z80Regs.A = rom_byte(kRomCellTiles, 2 * (value - 1));
            Z80Regs.C = value == 1 ? mem(kBarrelAttribute) : rom_byte(kRomCellTiles, 2 * (value - 1) + 1);
            Z80Regs.IY = deck_tile(row, column);
            draw_block();
        }
    }
}

void frame_row_picture() {
    frame_run(kFrameTop, kFrameRowCells, 1, true);
    frame_run(kFrameBottom, kFrameRowCells, 1, true);
}

void frame_column_picture() {
    Z80Regs.DE = static_cast<uint16_t>(kRomBonusFrame + kFrameRowCells);
    frame_run(kFrameRight, kFrameColumnCells, kCellsPerRow, true);
    frame_run(kFrameLeft, kFrameColumnCells, kCellsPerRow, true);
}

void frame_row_plain() {
    frame_run(kFrameTop, kFrameRowCells, 1, false);
    frame_run(kFrameBottom, kFrameRowCells, 1, false);
}

void frame_column_plain() {
    // This moves DE past the row codes, so frame_row_plain has to run first with DE still at the
    // start of the codes.
    Z80Regs.DE = static_cast<uint16_t>(Z80Regs.DE + kFrameRowCells);
    frame_run(kFrameRight, kFrameColumnCells, kCellsPerRow, false);
    frame_run(kFrameLeft, kFrameColumnCells, kCellsPerRow, false);
}

void frame_plain() {
    const uint16_t picture = rom_word(kRomFramePictures, mem(kStageIndex) & 3);
    // A plain picture is one attribute byte for the whole frame, followed by the 30 row and 24
    // column codes.
    Z80Regs.C = mem(picture);
    Z80Regs.DE = static_cast<uint16_t>(picture + 1);
    frame_row_plain();
    frame_column_plain();
}

void deck_draw_frame() {
    if ((mem(kStageIndex) & 3) == 3) {
        Z80Regs.DE = kRomBonusFrame;
        frame_row_picture();
        frame_column_picture();
    } else {
        frame_plain();
    }
}

void sweep_setup() {
    const uint8_t code = rom_byte(kRomSweepCodes, mem(kStageIndex) & 3);
    const uint8_t second_attribute = code == 0xD5 ? 0x10 : 0;
    // The four bytes are in sprite order: code, attribute, X, Y.
    const uint8_t first[4] = {code, 0, 0x18, 0x38};
    const uint8_t second[4] = {code, second_attribute, 0x18, 0xB8};
    for (int i = 0; i < 4; ++i) {
        mem(kSweepSprite1, i) = first[i];
        mem(kSweepSprite2, i) = second[i];
    }
}

void deck_draw_all() {
    deck_draw_floor();
    deck_draw_cells();
    deck_draw_frame();
    z80_queue_command(0, 0x36);
    z80_queue_command(0, 0x37);
    sweep_setup();
    // The hatches must follow the frame and the cells, since their corner blocks overlap both. The
    // block at 0xD080 also covers 0xD081 and 0xD0A0, where the top and left runs start, and
    // 0xD0A1, the first deck tile.
    hatches_close();
    stage_number_draw();
}

}  // namespace fennimor
