// Hidden pirates, special barrels and smashed barrels.
#include "games/fennimor/program/play/barrels.h"

#include "games/fennimor/program/command_ring.h"
#include "games/fennimor/program/play/play_access.h"
#include "games/fennimor/program/play/stage_params.h"
#include "games/fennimor/program/program_ram.h"

namespace fennimor {

namespace {

constexpr int kBandCells = 0x20;
constexpr int kBands = 6;
// Draws of `random` one hidden pirate may take before the first plain barrel
// of the deck is taken instead (a generator that keeps landing beyond the last
// barrel would otherwise never end the search).
constexpr int kMostDraws = 64;

bool plain_barrel_left() {
    for (int cell = 0; cell < kDeckCells; ++cell) {
        if (deck(static_cast<uint8_t>(cell)) == kPlainBarrel) return true;
    }
    return false;
}

uint8_t first_plain_barrel() {
    int cell = 0;
    while (deck(static_cast<uint8_t>(cell)) != kPlainBarrel) ++cell;
    return static_cast<uint8_t>(cell);
}

// The arcade search: a random cell, then on cell by cell to a plain barrel,
// drawing again whenever it runs off the deck.
uint8_t hiding_place() {
    random();
    uint8_t cell = Z80Regs.A;
    for (int draws = 1;;) {
        if (cell >= kDeckCells) {
            if (draws == kMostDraws) return first_plain_barrel();
            random();
            cell = Z80Regs.A;
            ++draws;
        } else if (deck(cell) == kPlainBarrel) {
            return cell;
        } else {
            ++cell;
        }
    }
}

}  // namespace

void hide_pirates() {
    int count = mem(static_cast<uint16_t>(stage_record()));
    if (count > kHiddenCellCount) count = kHiddenCellCount;
    int hidden = 0;
    while (hidden < count && plain_barrel_left()) {
        const uint8_t cell = hiding_place();
        deck(cell) = kHiddenPirate;
        mem(kHiddenCells, hidden) = cell;
        ++hidden;
    }
    mem(kHiddenLeft) = static_cast<uint8_t>(hidden);
}

void special_flash_restart() {
    mem(kFlashPause) = 0x20;
    mem(kFlashTimer) = 0x80;
}

bool place_in_band() {
    const uint8_t content = Z80Regs.A;
    const uint16_t band = Z80Memory.read16(kBandPointer);
    random();
    int r = Z80Regs.A & 0x1F;
    for (int tries = 0; tries < kBandCells; ++tries) {
        const uint16_t at = static_cast<uint16_t>(band + r);
        if (mem(at) == kPlainBarrel) {
            mem(at) = content;
            Z80Regs.A = static_cast<uint8_t>((at & 0xFF) - 0x10);
            return true;
        }
        r = (r + 1) & 0x1F;
    }
    Z80Regs.A = 0;
    return false;
}

void special_barrels_setup() {
    special_flash_restart();
    Z80Memory.write16(kBandPointer, kDeckMap);
    int slot = rom_byte(kRomSpecialStart, (mem(kFrameCount) >> 3) & 7);
    const uint16_t contents = rom_word(kRomSpecialContents, mem(kStageIndex) & 0x0F);
    for (int band = 0; band < kBands; ++band) {
        Z80Regs.A = mem(contents, slot);
        const bool placed = place_in_band();
        mem(kSpecialCells, slot) = Z80Regs.A;
        if (placed) z80_queue_command(17, Z80Regs.A);
        slot = slot == kSpecialCount - 1 ? 0 : slot + 1;
        Z80Memory.write16(kBandPointer, static_cast<uint16_t>(Z80Memory.read16(kBandPointer) + kBandCells));
    }
}

void break_barrel() {
    const uint8_t cell = Z80Regs.A;
    for (int i = 0; i < kBreakingSlotCount; ++i) {
        const uint16_t slot = static_cast<uint16_t>(kBreakingSlots + 4 * i);
        if (mem(slot) != 0) continue;
        // Off the deck nothing breaks: below row 11, nor in column 15, whose
        // border byte a pirate shut in at column 14 or 0 may aim at.
        if (cell >= kDeckCells || (cell & 0x0F) == 0x0F) return;
        mem(slot) = 1;
        mem(slot, 1) = 1;
        mem(slot, 2) = cell;
        deck(cell) = 0;
        return;
    }
}

}  // namespace fennimor
