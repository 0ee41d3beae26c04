// Pirate placing and release, breaking barrels, the special barrels' flash.
#include "games/fennimor/program/flow/barrel_animations.h"

#include <initializer_list>

#include "games/fennimor/program/command_ring.h"
#include "games/fennimor/program/flow/flow_ram.h"
#include "games/fennimor/program/play/barrels.h"
#include "games/fennimor/program/play/pirate_helpers.h"
#include "games/fennimor/program/play/play_ram.h"
#include "games/fennimor/program/play/stage_params.h"

namespace fennimor {

namespace {

constexpr uint8_t kComingOut = 0x10;  // pirate state: in its barrel
constexpr uint8_t kPirateInBarrelCode = 0xC1;
constexpr int kPlaceTryCount = 0x20;  // 31 draws in all
constexpr int kDeckEnd = 0xC0;  // the first cell number past the deck

uint16_t pirate_record(int i) { return static_cast<uint16_t>(kPirateRecords + 16 * i); }
uint16_t pirate_sprite(int i) { return sprite_entry(5 + i); }
uint8_t& deck(uint8_t cell) { return Z80Memory[static_cast<uint16_t>(kDeckMap + cell)]; }

// The record of a pirate about to jump out of the barrel on its cell.
void start_coming_out(uint16_t record) {
    field(record, 0) = kActive;
    field(record, 7) = field(record, 8) = field(record, 9) = 0;
    field(record, 10) = kComingOut;
    field(record, 11) = Z80Memory[kComeOutTime];
    field(record, 12) = 0;
}

// A plain barrel's cell found from a draw of `random`, or -1 when the draw
// lands past the deck before one.
int plain_barrel_from_draw() {
    random();
    for (int c = Z80Regs.A; c < kDeckEnd; ++c) {
        if (deck(static_cast<uint8_t>(c)) == kPlainBarrel) return c;
    }
    return -1;
}

}  // namespace

void pirates_place() {
    Z80Memory[kPlaceTries] = kPlaceTryCount;
    // The stage asks for at most the nine records there are.
    const int wanted = Z80Memory[kMostPirates] < kPirateRecordCount ? Z80Memory[kMostPirates] : kPirateRecordCount;
    for (int i = 0; i < wanted; ++i) {
        int cell = -1;
        while (cell < 0) {
            if (--Z80Memory[kPlaceTries] == 0) return;  // the placing stops for good
            cell = plain_barrel_from_draw();
        }
        Z80Regs.IX = pirate_record(i);
        Z80Regs.IY = pirate_sprite(i);
        start_coming_out(Z80Regs.IX);
        field(Z80Regs.IX, 6) = static_cast<uint8_t>(cell);
        field(Z80Regs.IX, 15) = (cell & 1) != 0 ? 0x11 : 0x01;
        cell_to_sprite();
    }
}

void pirate_release() {
    if (Z80Memory[kReleaseTimer] != 0 || Z80Memory[kPiratesInUse] == Z80Memory[kMostPirates] ||
        Z80Memory[kHiddenLeft] == 0) {
        return;
    }
    int free = 0;
    while (free < kPirateRecordCount && field(pirate_record(free), 0) != 0) ++free;
    if (free == kPirateRecordCount) return;  // tried again next frame
    Z80Regs.IX = pirate_record(free);
    Z80Regs.IY = pirate_sprite(free);
    field(Z80Regs.IX, 15) = ((kPirateRecordCount - free) & 1) != 0 ? 0x11 : 0x01;

    int slot = 0;
    while (slot < kHiddenCellCount && Z80Memory[static_cast<uint16_t>(kHiddenCells + slot)] == 0) ++slot;
    if (slot == kHiddenCellCount) {
        Z80Memory[kHiddenLeft] = 0;
        return;
    }
    uint8_t& hidden = Z80Memory[static_cast<uint16_t>(kHiddenCells + slot)];
    const uint8_t cell = hidden;
    hidden = 0;
    field(Z80Regs.IX, 6) = cell;
    // A barrel picked up in the meantime lets no pirate out.
    if ((deck(cell) & 0x0F) == kPlainBarrel) {
        deck(cell) = 0;
        start_coming_out(Z80Regs.IX);
        cell_to_sprite();
        field(Z80Regs.IY, kSpriteCode) = kPirateInBarrelCode;
    }
    --Z80Memory[kHiddenLeft];
    Z80Memory[kReleaseTimer] = Z80Memory[kReleaseInterval];
    z80_queue_command(15, cell);
}

void breaking_barrels_step() {
    for (int i = 0; i < kBreakingSlotCount; ++i) {
        const uint16_t slot = static_cast<uint16_t>(kBreakingSlots + 4 * i);
        if (field(slot, 0) == 0) continue;
        Z80Regs.IX = slot;
        breaking_barrel_slot_step();
    }
}

void breaking_barrel_slot_step() {
    const uint16_t slot = Z80Regs.IX;
    if (--field(slot, 1) != 0) return;
    field(slot, 1) = 8;
    const uint8_t frame = ++field(slot, 0);
    const uint8_t cell = field(slot, 2);
    const uint16_t row = Z80Memory.read16(static_cast<uint16_t>(kRomDeckRows + 2 * (cell >> 4)));
    const uint16_t tile = static_cast<uint16_t>((row & 0xFF00) | ((row + 2 * (cell & 0x0F)) & 0xFF));
    if (frame == 7) {
        field(slot, 0) = 0;  // the slot is free, the floor is back
        z80_queue_command(15, cell);
        return;
    }
    const uint8_t t1 = Z80Memory[static_cast<uint16_t>(kRomBreakTiles + 2 * frame)];
    const uint8_t t2 = Z80Memory[static_cast<uint16_t>(kRomBreakTiles + 2 * frame + 1)];
    Z80Memory[tile] = t1;
    Z80Memory[static_cast<uint16_t>(tile + 1)] = static_cast<uint8_t>(t1 + 1);
    Z80Memory[static_cast<uint16_t>(tile + 0x20)] = t2;
    Z80Memory[static_cast<uint16_t>(tile + 0x21)] = static_cast<uint8_t>(t2 + 1);
}

void special_barrels_flash() {
    if (Z80Memory[kFlashTimer] == 0) {
        if ((Z80Memory[kFrameCount] & 3) == 0 && --Z80Memory[kFlashPause] == 0) special_flash_restart();
        return;
    }
    const uint8_t timer = --Z80Memory[kFlashTimer];
    const uint8_t colour = timer != 0 ? Z80Memory[static_cast<uint16_t>(kRomFlashColours + ((timer >> 2) & 3))]
                                      : Z80Memory[kBlockAttribute];
    for (int i = 0; i < 6; ++i) {
        const uint8_t cell = Z80Memory[static_cast<uint16_t>(kSpecialCells + i)];
        if (cell == 0) continue;
        const uint16_t block = static_cast<uint16_t>(kDeckTiles + kCellAttributeOffset + 0x40 * (cell >> 4) + 2 * (cell & 0x0F));
        for (uint16_t offset : {0x00, 0x01, 0x20, 0x21}) Z80Memory[static_cast<uint16_t>(block + offset)] = colour;
    }
}

}  // namespace fennimor
