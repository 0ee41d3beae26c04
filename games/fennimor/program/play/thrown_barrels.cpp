// The thrown barrels: held, flying, bouncing, stopping, bursting and scoring.
#include "games/fennimor/program/play/thrown_barrels.h"

#include "games/fennimor/port/port_cells.h"
#include "games/fennimor/port/sound.h"
#include "games/fennimor/program/command_ring.h"
#include "games/fennimor/program/flow/vibration.h"
#include "games/fennimor/program/play/contents.h"
#include "games/fennimor/program/play/play_access.h"
#include "games/fennimor/program/program_ram.h"
#include "shell/save/system_data.h"

namespace fennimor {

namespace {

// Steps two barrel records through held, flying, stopped and bursting, with the state byte
// choosing the routine. z80_thrown_barrels_step points IX at a record and IY at its sprite, and
// the other routines work on whatever those registers select. A flight moves the barrel, watches
// the deck ahead and bounces it; z80_barrel_stop ends it, and z80_barrel_score pays for the hits
// and frees the record.
constexpr uint8_t kBurstTime = 0x20;
constexpr uint16_t kHeroFacingByte = kHeroRecord + kHeroFacing;

int direction() { return rec(kBarrelDirection) & 3; }
int kind() { return rec(kBarrelContent) & 7; }

uint8_t rotate_right(uint8_t v) { return static_cast<uint8_t>(v >> 1 | v << 7); }

void barrel_fly() {
    ++mem(kBarrelsFlying);
    vib_hold = 1;  // a flying barrel keeps the throw's vibration going
    add_fixed(spr(kSpriteY), rec(kBarrelYFraction), rom_word(kRomFlightSpeeds, 2 * direction()));
    add_fixed(rec(kBarrelX), rec(kBarrelXFraction), rom_word(kRomFlightSpeeds, 2 * direction() + 1));
    rec(kBarrelPreviousCell) = rec(kBarrelCell);
    z80_cell_ahead();
    // The deck is looked at only when the leading edge enters a new cell. If the cell beyond is
    // taken the barrel stops in this one, and the return skips the bounce and pose so they don't
    // overwrite what the stop has set.
    if (rec(kBarrelCell) != rec(kBarrelPreviousCell)) {
        z80_next_cell_taken();
        if (!z80_is_set(Z80Regs.flag_z)) {
            z80_barrel_stop();
            return;
        }
    }
    z80_barrel_bounce();
    z80_roll_pose();
}

}  // namespace

void z80_thrown_barrels_step() {
    // The count is rebuilt each frame, so it is cleared before the two steps that raise it.
    mem(kBarrelsFlying) = 0;
    Z80Regs.IX = kThrownBarrel1;
    Z80Regs.IY = kBarrelSprite1;
    z80_barrel_step();
    Z80Regs.IX = kThrownBarrel2;
    Z80Regs.IY = kBarrelSprite2;
    z80_barrel_step();
}

void z80_barrel_step() {
    switch (rec(kBarrelState)) {
        case 0: break;
        case kBarrelFlying: barrel_fly(); break;
        case kBarrelHeld: z80_carried_barrel(); break;
        default: z80_barrel_stop(); break;
    }
}

void z80_cell_ahead() {
    const uint8_t y_offset = rom_byte(kRomLeadingEdge, 2 * direction());
    const uint8_t x_offset = rom_byte(kRomLeadingEdge, 2 * direction() + 1);
    // X gives the row in the high nibble and Y the column in the low one. With no edge offset, X
    // 0x58 gives 0x30 and Y 0x48 gives 4, so the cell is 0x34. The deck X is used, not the
    // sprite's, because a bounce lifts the sprite away from it.
    const uint8_t row_bits = static_cast<uint8_t>(rec(kBarrelX) - 0x28 + x_offset) & 0xF0;
    const uint8_t column = (static_cast<uint8_t>(spr(kSpriteY) - 8 + y_offset) >> 4) & 0x0F;
    rec(kBarrelCell) = static_cast<uint8_t>(row_bits + column);
}

void z80_next_cell_taken() {
    const int step = as_signed(rom_byte(kRomBarrelCellSteps, direction()));
    Z80Regs.flag_z = z80_flag(deck(rec(kBarrelCell), step) == 0);
}

void z80_barrel_on_ground() { spr(kSpriteX) = rec(kBarrelX); }

void z80_barrel_bounce() {
    if (rec(kBarrelBounces) == 0) {
        z80_barrel_on_ground();
        return;
    }
    const uint16_t speed = static_cast<uint16_t>(rec_hi_lo(kBarrelSpeed) + rom_word(kRomFallAccel, direction()));
    set_rec_hi_lo(kBarrelSpeed, speed);
    const uint16_t height = static_cast<uint16_t>(rec_hi_lo(kBarrelHeight) + speed);
    // Height is a signed 8.8 offset, negative above the deck, so a clear bit 15 means the barrel
    // has landed. Exactly 0 counts as landed.
    if ((height & 0x8000) != 0) {
        // Still above the deck.
        set_rec_hi_lo(kBarrelHeight, height);
        // The offset is added to the deck position with its fraction and the high byte kept:
        // height 0xFC80 (-3.5) at X 0x50 gives 0x4C80, sprite X 0x4C.
        spr(kSpriteX) = static_cast<uint8_t>((height + (rec(kBarrelX) << 8 | rec(kBarrelXFraction))) >> 8);
        return;
    }
    z80_barrel_on_ground();
    rec(kBarrelSpeed) = rotate_right(static_cast<uint8_t>(-rec(kBarrelSpeed)));
    rec(kBarrelSpeed + 1) = 0;
    --rec(kBarrelBounces);
}

void z80_roll_pose() {
    // A new pose every fourth frame, so the eight roll codes of a direction take 32 frames.
    if ((mem(kFrameCount) & 3) != 0) return;
    if (kind() != 1) {
        z80_object_pose();
        return;
    }
    spr(kSpriteCode) = rom_byte(kRomRollCodes, 8 * direction() + ((mem(kFrameCount) >> 2) & 7));
    spr(kSpriteAttribute) = mem(kPirateAttribute);
}

void z80_object_pose() {
    // The table starts at kind 2, so this must not be called for kind 0 or 1.
    spr(kSpriteCode) = rom_byte(kRomObjectCodes, kind() - 2);
    spr(kSpriteAttribute) = 0;
}

void z80_barrel_pose() {
    spr(kSpriteAttribute) = mem(kPirateAttribute);
    const int axis = rec(kBarrelDirection) & 1;
    // One unsigned compare tests for 0xC0-0xDF: anything lower wraps to 0x40 or more. The shaking
    // codes are 0xB3/0xB4 on one axis and 0xB5/0xB6 on the other, changing every 16 frames.
    if (static_cast<uint8_t>(rec(kBarrelContent) - 0xC0) < 0x20) {
        spr(kSpriteCode) = static_cast<uint8_t>(0xB3 + 2 * axis + ((mem(kFrameCount) >> 4) & 1));  // it shakes
    } else {
        spr(kSpriteCode) = static_cast<uint8_t>(0xD8 + 4 * axis);
    }
}

void z80_carried_barrel() {
    // When the hero leaves play both records are cleared, not just the one being stepped.
    if (mem(kHeroRecord) != kHeroInPlay) {
        z80_drop_barrels();
        return;
    }
    const uint8_t facing = mem(kHeroFacingByte);
    rec(kBarrelDirection) = facing;
    spr(kSpriteY) = static_cast<uint8_t>(mem(kHeroSprite, kSpriteY) + rom_byte(kRomCarryOffsets, 2 * (facing & 3)));
    spr(kSpriteX) = static_cast<uint8_t>(mem(kHeroSprite, kSpriteX) + rom_byte(kRomCarryOffsets, 2 * (facing & 3) + 1));
    if (kind() == 1) {
        z80_barrel_pose();
    } else {
        z80_object_pose();
    }
}

void z80_drop_barrels() {
    mem(kThrownBarrel1, kBarrelState) = 0;
    mem(kThrownBarrel2, kBarrelState) = 0;
    mem(kBarrelSprite1, kSpriteX) = 0;
    mem(kBarrelSprite2, kSpriteX) = 0;
}

void z80_barrel_stop() {
    // Bursting barrels count as moving too. A barrel that stops during barrel_fly is counted twice
    // in that frame, so the number is not an exact count of barrels.
    ++mem(kBarrelsFlying);
    uint8_t& state = rec(kBarrelState);
    // Below kBarrelStopped the state itself is the burst countdown. From 0x20 it shows burst codes
    // for 31 frames, table entries 3 down to 0, and scores on the 32nd.
    if (state < kBarrelStopped) {
        if (--state != 0) {
            spr(kSpriteCode) = rom_byte(kRomBurstCodes, (state >> 3) & 7);
        } else {
            z80_barrel_score();
        }
        return;
    }
    // First call after the stop: a barrel starts its burst, while an object has none and is put
    // back and scored at once.
    if (kind() == 1) {
        state = kBurstTime;
    } else {
        z80_barrel_score();
    }
    effect_hook_2();
}

void z80_put_back() {
    deck(rec(kBarrelCell)) = static_cast<uint8_t>(kind());
    // The command code carries the kind, so kind 3 at its cell is queued as command 0x13.
    z80_queue_command(static_cast<uint8_t>(0x10 + kind()), rec(kBarrelCell));
    rec(kBarrelState) = 0;
    spr(kSpriteX) = 0;
}

void z80_barrel_score() {
    // z80_put_back frees the record but leaves the hits byte alone, so the scoring below can still
    // read it.
    if (kind() != 1) z80_put_back();
    const int hits = rec(kBarrelHits) & 0x0F;
    // A flight without hits still scores entry 0 of the table, unless the no-score bit is set.
    // With hits that bit has no effect.
    if (hits != 0 || (rec(kBarrelHits) & kNoScoreBit) == 0) {
        // The bonus table is read no further than entry 8, so 12 hits pay the same as 8. The index
        // stays in A, where the doubling cheat and score_popup expect it.
        Z80Regs.A = bonus_stage() ? rom_byte(kRomBonusHitScores, hits < 8 ? hits : 8) : rom_byte(kRomHitScores, hits);
        if (cheat_is_on(0) != 0) z80_double_points();
        score_popup();
        if (!bonus_stage() && hits != 0) ++mem(kPlainBarrelsTaken);
    }
    rec(kBarrelState) = 0;
    spr(kSpriteX) = 0;
}

}  // namespace fennimor
