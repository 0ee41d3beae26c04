// The grid, the box, the choice, pick and erase, and the finish.
#include "games/fennimor/program/flow/name_entry.h"

#include "games/fennimor/port/pads.h"
#include "games/fennimor/program/command_ring.h"
#include "games/fennimor/program/flow/flow_ram.h"
#include "games/fennimor/program/text_helpers.h"
#include "games/fennimor/program/z80_arith.h"

namespace fennimor {

namespace {

// Lets a player spell a ten-place name by moving a box over a character grid held in tile memory.
// The box and name positions are screen addresses: name_show_choice copies the character under the
// box to the current place, and name_pick reads it back from there, so the choice has to be shown
// before the pick. A pick or the timer leads to name_finish, which stores the name and sets
// kEntryDone for the caller.
constexpr uint8_t kEndMark = 0x5F;
constexpr uint8_t kEraseMark = 0x5E;
constexpr uint8_t kPoint = 0x2E;
constexpr uint8_t kFirstPlace = 0xAA;
constexpr uint8_t kTenthPlace = 0xB3;
constexpr int kRepeatAt = 7;  // a held direction moves again every 7 frames

uint8_t& attribute(uint16_t cell) { return Z80Memory[static_cast<uint16_t>(cell + kCellAttributeOffset)]; }
uint16_t name_position() { return Z80Memory.read16(kNamePosition); }
uint16_t box_position() { return Z80Memory.read16(kBoxPosition); }

// The box: offsets from the box position, tile and colour (the colour's upper
// bits mirror the corner tile).
struct BoxCell {
    int offset;
    uint8_t tile, colour;
};
// These are the eight neighbours of the centre on a screen 32 cells wide. Grid characters stand
// two cells apart both ways, so the box covers just the gaps between them.
constexpr BoxCell kBoxCells[8] = {
    {-1, 0x26, 0x1B}, {-33, 0x7D, 0x1B}, {-32, 0x7E, 0x1B}, {-31, 0x7D, 0x3B},
    {1, 0x7F, 0x1B},  {31, 0x7D, 0x5B},  {32, 0x10, 0x1B},  {33, 0x7D, 0x7B},
};

// The current place becomes a point and the one before it current, for example 0xD2AC to 0xD2AB;
// the next name_show_choice overwrites the character there. At the first place nothing happens.
void erase() {
    const uint16_t at = name_position();
    if ((at & 0xFF) == kFirstPlace) return;
    Z80Memory[at] = kPoint;
    attribute(at) = 1;
    Z80Memory.write16(kNamePosition, static_cast<uint16_t>(at - 1));
}

}  // namespace

void name_grid_draw() {
    z80_queue_command(0, 20);
    z80_queue_command(0, 28);
    for (int row = 0; row < 4; ++row) {
        for (int i = 0; i < 10; ++i) {
            const uint16_t cell = static_cast<uint16_t>(kGridFirst + 0x40 * row + 2 * i);
            Z80Memory[cell] = Z80Memory[static_cast<uint16_t>(kRomNameGrid + 10 * row + i)];
            attribute(cell) = 1;
        }
    }
}

void name_entry_start() {
    Z80Memory.write16(kNamePosition, kNameLine);
    Z80Memory[kEntryDone] = 0;
    Z80Memory[kNameSeconds] = 0x60;
    Z80Memory.write16(kBoxPosition, kGridLast);
    name_box_draw();
}

void name_entry_frame() {
    name_timer_step();
    name_box_left_right();
    name_box_up_down();
    name_box_draw();
    name_show_choice();
    name_pick();
}

void name_box_draw() {
    const uint16_t box = box_position();
    for (const BoxCell& c : kBoxCells) {
        const uint16_t cell = static_cast<uint16_t>(box + c.offset);
        Z80Memory[cell] = c.tile;
        attribute(cell) = c.colour;
    }
}

void name_box_erase() {
    const uint16_t box = box_position();
    for (const BoxCell& c : kBoxCells) Z80Memory[static_cast<uint16_t>(box + c.offset)] = 0x20;
    name_show_choice();
}

void name_show_choice() {
    const uint16_t at = name_position();
    Z80Memory[at] = Z80Memory[box_position()];
    // Switches between 0 and 1 every eight counts; 1 is the colour of a fixed character.
    attribute(at) = (Z80Memory[kFrameCount] >> 3) & 1;
}

void name_pick() {
    const uint16_t pressed = (Z80Memory[kCurrentPlayer] & 1) != 0 ? pad2_pressed : pad1_pressed;
    if ((pressed & kButtonCross) != 0) {
        const uint16_t at = name_position();
        const uint8_t choice = Z80Memory[at];
        if (choice == kEndMark) {
            name_finish();
        } else if (choice == kEraseMark) {
            erase();
        } else if ((at & 0xFF) == kTenthPlace) {
            // A pick in the tenth place finishes the name, so the position never passes 0xD2B3.
            // The character is already in the line and is copied with the rest.
            name_finish();
        } else {
            attribute(at) = 1;  // the character is fixed
            Z80Memory.write16(kNamePosition, static_cast<uint16_t>(at + 1));
        }
    } else if ((pressed & kButtonCircle) != 0) {
        erase();
    }
}

void name_finish() {
    for (int i = 0; i < kNameLength; ++i) {
        uint8_t code = Z80Memory[static_cast<uint16_t>(kNameLine + i)];
        // The current choice is part of the line, so a mark there becomes a point. When time runs
        // out, an ordinary character under the box is kept even though it was not picked.
        if (code == kEndMark || code == kEraseMark) code = kPoint;
        Z80Memory[static_cast<uint16_t>(kEnteredName + i)] = code;
    }
    Z80Memory[kEntryDone] = 1;
}

namespace {

// A direction's move: on the frame it is pressed, then, once it is held for
// eight frames, every seventh frame (the hold counter is cleared by the
// move). HeldWait: held, but not this frame.
enum class Move { None, Now, HeldWait };
Move direction_move(uint16_t history, uint16_t hold) {
    const uint8_t h = Z80Memory[history];
    // The eighth held frame is the first to count, so a direction held from frame 1 moves on
    // frames 1, 14, 21 and 28.
    if (h == 0xFF) return ++Z80Memory[hold] == kRepeatAt ? Move::Now : Move::HeldWait;
    // Pressed now and not in the two frames before.
    return (h & 7) == 1 ? Move::Now : Move::None;
}

void box_move(uint16_t hold, int delta) {
    // Must come before the position changes, as it blanks the cells around the old one.
    name_box_erase();
    Z80Memory[hold] = 0;
    Z80Memory.write16(kBoxPosition, static_cast<uint16_t>(box_position() + delta));
}

}  // namespace

void name_box_up_down() {
    // The grid rows give 0x40, 0x80, 0xC0 and 0x00; the last starts at 0xD206, so 0x00 is the
    // bottom row.
    const uint8_t row = box_position() & 0xE0;
    if (direction_move(kHistoryDown, kNameHoldDown) == Move::Now) {
        box_move(kNameHoldDown, row == 0x00 ? 0 : 0x40);  // not below the last row
        return;
    }
    if (direction_move(kHistoryUp, kNameHoldUp) == Move::Now) {
        box_move(kNameHoldUp, row == 0x40 ? 0 : -0x40);  // not above the first row
    }
}

void name_box_left_right() {
    const uint16_t box = box_position();
    const Move right = direction_move(kHistoryRight, kNameHoldRight);
    if (right == Move::Now) {
        int delta = 2;
        // Column 0x18 ends a row: 0xD158 + 0x2E = 0xD186, the start of the next. The last cell
        // leads back to the first.
        if ((box & 0x1F) == 0x18) delta = box == kGridLast ? kGridFirst - kGridLast : 0x2E;
        box_move(kNameHoldRight, delta);
        return;
    }
    if (right == Move::HeldWait) return;  // no left test this frame
    if (direction_move(kHistoryLeft, kNameHoldLeft) == Move::Now) {
        int delta = -2;
        if ((box & 0x1F) == 0x06) delta = box == kGridFirst ? kGridLast - kGridFirst : -0x2E;
        box_move(kNameHoldLeft, delta);
    }
}

void name_timer_step() {
    if (Z80Memory[kNameTimerFrames] != 0) {
        --Z80Memory[kNameTimerFrames];
        return;
    }
    Z80Memory[kNameTimerFrames] = 60;
    if (Z80Memory[kNameSeconds] == 0x00) {
        name_finish();  // the seconds stay at 00
        return;
    }
    Z80Regs.A = Z80Memory[kNameSeconds];
    z80_sub_n(1);
    // Turns the binary result back into BCD, 0x60 - 1 = 0x5F into 0x59, and needs the flags of the
    // subtraction just before it.
    z80_daa_sub();
    Z80Memory[kNameSeconds] = Z80Regs.A;
    Z80Regs.HL = kNameSecondsCell;
    Z80Regs.C = 10;
    z80_draw_bcd();
}

}  // namespace fennimor
