// The hero's action: the pick-up of the barrel ahead, what it held, and the
// throw of the one he holds.
#include "games/fennimor/port/sound.h"
#include "games/fennimor/program/command_ring.h"
#include "games/fennimor/program/play/hero.h"
#include "games/fennimor/program/play/hidden_item.h"
#include "games/fennimor/program/play/play_access.h"
#include "games/fennimor/program/play/sweep.h"
#include "games/fennimor/program/play/thrown_barrels.h"

namespace fennimor {

namespace {

// Carries out the hero's action: a held barrel is launched if the way is free, otherwise the
// barrel in the cell he faces is picked up. barrel_pickup first points IX and IY at one of two
// barrel records and its sprite, and barrel_open and barrel_launch rely on that choice.
// barrel_open sorts the barrel by the high four bits of its deck value, which decide whether a
// content hops out, a pirate is counted or a plain barrel is tallied.
constexpr uint8_t kTokenCount = 16;  // the plain barrel that brings the token
constexpr uint8_t kLaunchBounces = 3;

uint8_t& hero(int field) { return mem(kHeroRecord, field); }

void select_barrel(uint16_t record) {
    Z80Regs.IX = record;
    Z80Regs.IY = record == kThrownBarrel1 ? kBarrelSprite1 : kBarrelSprite2;
}

// A content record for the special barrel's content: it hops out of the cell.
void content_start(uint8_t cell, uint8_t value) {
    for (int k = 0; k < kContentCount; ++k) {
        const uint16_t record = static_cast<uint16_t>(kContentRecords + kRecordBytes * k);
        // The first record with state 0 is taken; if all are busy, the loop ends and no content
        // appears.
        if (mem(record, kContentState) != 0) continue;
        const uint16_t sprite = static_cast<uint16_t>(kContentSprites + 4 * k);
        mem(record, kContentState) = kContentHopping;
        mem(record, kContentCell) = cell;
        mem(record, kContentValue) = value;
        // As a signed word this is -0x200. Adding 0x0010 brings it to 0 after 32 additions and to
        // +0x200 after 0x40, the hop timer's count.
        write_hi_lo(static_cast<uint16_t>(record + kHopXSpeed), 0xFE00);
        write_hi_lo(static_cast<uint16_t>(record + kHopXAccel), 0x0010);
        mem(record, kContentBlink) = 0;
        mem(record, kContentHopTimer) = 0x40;
        mem(sprite, kSpriteX) = cell_x(cell);
        mem(sprite, kSpriteY) = cell_y(cell);
        // barrel_open passes kinds 1 to 0x0B, so the table index starts at 0: value 0x10 reads the
        // first entry.
        mem(sprite, kSpriteCode) = rom_byte(kRomContentCodes, (value >> 4) - 1);
        mem(sprite, kSpriteAttribute) = 0;
        effect_hook_9();
        return;
    }
}

}  // namespace

void barrel_pickup() {
    if (hero(kHeroState) != kHeroInPlay) return;
    const uint8_t first = mem(kThrownBarrel1, kBarrelState);
    const uint8_t second = mem(kThrownBarrel2, kBarrelState);
    if (first == kBarrelHeld || second == kBarrelHeld) {
        select_barrel(first == kBarrelHeld ? kThrownBarrel1 : kThrownBarrel2);
        barrel_launch();
        return;
    }
    if (first == 0) {
        select_barrel(kThrownBarrel1);
    } else if (second == 0) {
        select_barrel(kThrownBarrel2);
    } else {
        return;
    }
    // The hero must stand exactly on a cell's centre: 0x48 passes, 0x49 does not.
    if ((mem(kHeroSprite, kSpriteY) & 0x0F) != 8 || (mem(kHeroSprite, kSpriteX) & 0x0F) != 8) return;
    const uint8_t facing = hero(kHeroFacing);
    const int step = as_signed(rom_byte(kRomBarrelCellSteps, facing & 3));
    const uint8_t value = deck(hero(kHeroCell), step);
    // Up to here no record or deck cell has been changed, so a refused pick-up leaves nothing to
    // undo.
    if ((value & 0x0F) < 1 || (value & 0x0F) > 5) return;
    const uint8_t cell = static_cast<uint8_t>(hero(kHeroCell) + step);
    rec(kBarrelDirection) = facing;
    rec(kBarrelHits) = 0;
    rec(kBarrelPreviousCell) = cell;
    rec(kBarrelContent) = value;
    deck(cell) = 0;
    hero(kHeroCarrying) = 1;
    hero(kHeroPause) = 8;
    z80_queue_command(15, cell);
    // barrel_open reads the value from A and the cell from kBarrelPreviousCell, and adds to the
    // hits zeroed above, so all three must be set first.
    Z80Regs.A = value;
    Z80Regs.B = value;
    barrel_open();
    item_reveal();
    effect_hook_0();
}

void barrel_open() {
    const uint8_t value = Z80Regs.A;
    rec(kBarrelState) = kBarrelHeld;
    const int kind = value >> 4;
    if (kind >= 1 && kind <= 0x0B) {
        mem(kItemShown) = 0;
        const uint8_t cell = rec(kBarrelPreviousCell);
        for (int i = 0; i < kSpecialCount; ++i) {
            if (mem(kSpecialCells, i) != cell) continue;
            // Clearing the entry takes the barrel off the special list, so its emptied cell cannot
            // match again.
            mem(kSpecialCells, i) = 0;
            content_start(cell, value);
            return;
        }
        return;
    }
    if (kind >= 0x0C) rec(kBarrelHits) = 2;  // the pirate inside counts as two hits
    // Only the low four bits are compared, so a barrel with a pirate inside can also pass as plain
    // and be counted for the token.
    if ((value & 0x0F) != kPlainBarrel) {
        rec(kBarrelHits) |= kNoScoreBit;
    } else if (mem(kTokenReleased) == 0 && ++mem(kPlainBarrelsTaken) == kTokenCount) {
        token_release(rec(kBarrelPreviousCell));
    }
}

void barrel_launch() {
    const uint8_t facing = hero(kHeroFacing);
    rec(kBarrelDirection) = facing;
    rec(kBarrelX) = spr(kSpriteX);
    z80_cell_ahead();
    z80_next_cell_taken();
    // The zero flag left by z80_next_cell_taken means the way is free. Otherwise the state remains
    // held, and the next action tries again.
    if (!z80_is_set(Z80Regs.flag_z)) return;  // held until the way is free
    const int d = facing & 3;
    rec(kBarrelState) = kBarrelFlying;
    // The launch table holds two bytes per direction, height then speed: direction 2 reads bytes 4
    // and 5.
    rec(kBarrelHeight) = rom_byte(kRomLaunch, 2 * d);
    rec(kBarrelHeight + 1) = 0;
    rec(kBarrelSpeed) = rom_byte(kRomLaunch, 2 * d + 1);
    rec(kBarrelSpeed + 1) = rom_byte(kRomLeadingEdge, 2 * d);  // what the leading edge left there
    rec(kBarrelBounces) = kLaunchBounces;
    hero(kHeroCarrying) = 0;
    hero(kHeroPause) = 0x89;
    effect_hook_1();
    if ((rec(kBarrelContent) & 7) >= 2) {
        uint8_t& y = mem(kHeroSprite, kSpriteY);
        uint8_t& x = mem(kHeroSprite, kSpriteX);
        // Puts the hero back on the centre of his cell: 0x4D becomes 0x48.
        y = static_cast<uint8_t>((y & 0xF0) + 8);
        x = static_cast<uint8_t>((x & 0xF0) + 8);
    }
}

}  // namespace fennimor
