// The pirate's entry, its jump, its smash and turn decisions and the search
// for an open direction.
#include "games/fennimor/program/play/pirate_helpers.h"

#include "games/fennimor/program/command_ring.h"
#include "games/fennimor/program/play/pirate_loop.h"
#include "games/fennimor/program/play/pirate_walk.h"
#include "games/fennimor/program/play/play_access.h"
#include "games/fennimor/program/program_ram.h"

namespace fennimor {

// Holds the decisions and effects that the pirate states and the walk call on, working on the
// record at IX and the sprite at IY that the loop has selected. pirate_update comes first and
// hands over to the state dispatch, and the jump routines lead from state 0x12 through 0x13 back
// to walking. The turn checks and the direction search work from the blocked bits and the wanted
// direction that the walk has stored. Several of them answer through pirate_abort, which stays set
// until a caller clears it.
uint8_t pirate_abort = 0;

namespace {

constexpr uint8_t kStandStill = 0x60;  // frames the player has stood in one cell
constexpr uint16_t kHeroCellByte = kHeroRecord + kHeroCell;

int direction() { return rec(kPirateDirection) & 3; }
int wanted() { return rec(kPirateWanted) & 3; }
uint8_t neighbour(int d) { return deck(rec(kPirateCell), pirate_cell_step(d)); }

void abort_caller() { pirate_abort = 0xFF; }

}  // namespace

// Callers pass sums and raw record bytes that can exceed 3, so the mask is needed. The low digit
// of a cell runs along sprite Y and the high digit along X: from 0x34, direction 0 leads to 0x35
// and direction 1 to 0x24.
int pirate_cell_step(int d) { return as_signed(rom_byte(kRomPirateCellSteps, d & 3)); }
uint8_t direction_bit(int d) { return rom_byte(kRomDirectionBits, d & 3); }

void pirate_update() {
    if (mem(kSweepPhase) != 0) pirate_alarm_pose();
    const uint8_t cell = rec(kPirateCell);
    // Column 15 and cells past the deck free the record before the dispatch can work from such a
    // cell.
    if (cell >= kDeckCells || (cell & 0x0F) == 0x0F) {
        pirate_clear();
        return;
    }
    pirate_state_dispatch();
}

void pirate_alarm_pose() {
    const uint8_t c = (mem(kFrameCount) >> 3) & 1;
    if ((rec(kPirateFlags) & 1) != 0) {
        spr(kSpriteCode) = static_cast<uint8_t>(0xC2 + c);
        spr(kSpriteAttribute) = (mem(kFrameCount) >> 2) & 7;
    } else if (bonus_stage()) {
        spr(kSpriteCode) = static_cast<uint8_t>(0xB1 + c);
    } else {
        spr(kSpriteCode) = 0xB0;
        spr(kSpriteAttribute) = static_cast<uint8_t>(c * 16);
    }
}

void pirate_clear() {
    for (int i = 0; i < kRecordBytes; ++i) rec(i) = 0;
    spr(kSpriteX) = 0;
}

void cell_to_sprite() {
    spr(kSpriteY) = cell_y(rec(kPirateCell));
    spr(kSpriteX) = cell_x(rec(kPirateCell));
    rec(kPirateYFraction) = 0;
    rec(kPirateXFraction) = 0;
}

void pirate_jump_arc_x() {
    spr(kSpriteX) = static_cast<uint8_t>(spr(kSpriteX) + rom_byte(kRomJumpArcX, (rec(kPirateTimer) - 1) & 0x1F));
}

void pirate_jump_step() {
    // The timer starts at 0x20 and is lowered first, so 31 arc steps run, and a pixel on odd
    // frames only makes 15 or 16 pixels. cell_to_sprite removes the remainder after the landing.
    if (--rec(kPirateTimer) == 0) {
        pirate_jump_land();
        return;
    }
    if ((mem(kFrameCount) & 1) != 0) {
        static constexpr int kField[4] = {kSpriteY, kSpriteX, kSpriteY, kSpriteX};
        static constexpr int kStep[4] = {1, -1, -1, 1};
        spr(kField[direction()]) = static_cast<uint8_t>(spr(kField[direction()]) + kStep[direction()]);
    }
    if ((direction() & 1) != 0) {
        pirate_jump_arc_x();
    } else {
        pirate_arc_x();
    }
}

void pirate_jump_land() {
    rec(kPirateState) = 0x13;
    rec(kPirateTimer) = 0x80;
    spr(kSpriteCode) = 0xB0;
    if (deck(rec(kPirateCell)) != 0) z80_queue_command(16, rec(kPirateCell));
}

void pirate_landed_wait() {
    if (--rec(kPirateTimer) != 0) {
        spr(kSpriteAttribute) = static_cast<uint8_t>(mem(kPirateAttribute) + 16 * ((rec(kPirateTimer) >> 4) & 1));
        return;
    }
    rec(kPirateState) = 0;
    rec(kPirateTimer) = mem(kWalkReload);
    // The record has kept the cell of the barrel until now. The new cell must be stored before the
    // sprite is placed and the walls are scanned from it.
    rec(kPirateCell) = static_cast<uint8_t>(rec(kPirateCell) + pirate_cell_step(direction()));
    spr(kSpriteCode) = 0xA0;
    cell_to_sprite();
    pirate_wall_scan();
}

void pirate_smash_check() {
    if (mem(kHeroStill) < kStandStill) return;
    if (neighbour(wanted()) == 0) return;
    // The sum wraps in a byte, so a table byte of 0xFE would act as -2 without a sign conversion.
    const uint8_t beyond = static_cast<uint8_t>(rec(kPirateCell) + rom_byte(kRomTwoCellSteps, wanted()));
    if (beyond != mem(kHeroCellByte)) return;
    if (neighbour(wanted()) != kPlainBarrel) return;
    rec(kPiratePause) = 1;
    // A nonzero smash count turns the pause into a smash: pirate_pause counts it up on the
    // following frames and breaks the barrel at the end.
    rec(kPirateSmash) = 1;
    abort_caller();
}

void pirate_ahead_check() {
    if (neighbour(direction()) == 0) return;
    rec(kPiratePause) = 1;
    abort_caller();
}

void cell_ahead() {
    Z80Regs.A = neighbour(Z80Regs.A);
    Z80Regs.flag_z = z80_flag(Z80Regs.A == 0);
}

void pirate_align_checks() {
    if (direction() != wanted()) return;
    if (mem(kHeroSprite, kSpriteY) == spr(kSpriteY) || mem(kHeroSprite, kSpriteX) == spr(kSpriteX)) {
        // This step is an extra one. Unless a pause begins, the walk goes on to its own choice and
        // step in the same frame.
        pirate_move_step();
    }
}

void pirate_turn_to_wanted() {
    if (direction() == wanted()) return;
    if (neighbour(wanted()) != 0) return;
    // Nothing turns yet; the direction is chosen when the pause has run out.
    pirate_start_pause();
}

void pirate_walls_changed() {
    if ((rec(kPirateBlocked) & 0x0F) != 0) {
        pirate_turn_to_wanted();
        return;
    }
    // All sides are open now but one was taken at the centre before, so coming away from a wall
    // also makes the pirate stop and look.
    if ((rec(kPiratePreviousBlocked) & 0x0F) == 0) return;
    pirate_start_pause();
}

void pirate_turn_check() {
    if (bonus_stage() || mem(kBarrelsFlying) != 0 || (rec(kPirateFlags) & 1) != 0 || rec(kPirateOpen) < 3) return;
    pirate_ahead_check();
    if (pirate_abort != 0) {
        pirate_abort = 0;  // only the rest of this check is skipped
        return;
    }
    pirate_align_checks();
    pirate_walls_changed();
}

void pirate_block_direction() { rec(kPirateBlocked) |= direction_bit(Z80Regs.A); }

void pirate_try_direction() {
    if ((rec(kPirateBlocked) & direction_bit(rec(kPirateTrial))) != 0) return;
    rec(kPirateDirection) = rec(kPirateTrial);
    pirate_move_step();
    abort_caller();
}

void pirate_pick_open_direction() {
    rec(kPirateTrial) = rec(kPirateWanted);
    pirate_try_direction();
    if (pirate_abort != 0) return;
    Z80Regs.A = rec(kPirateTrial);
    pirate_block_direction();
    const int side = (Z80Regs.IX & 0x10) != 0 ? 1 : -1;
    // Travelling in direction 0 with bit 4 set, the trials are 1 and then 3; with it clear, 3 and
    // then 1.
    rec(kPirateTrial) = static_cast<uint8_t>((direction() + side) & 3);
    pirate_try_direction();
    if (pirate_abort != 0) return;
    rec(kPirateTrial) = static_cast<uint8_t>((rec(kPirateTrial) + 2) & 3);
    pirate_try_direction();
    if (pirate_abort != 0) return;
    // A dead end: back the way it came, or stand this frame.
    const int back = (direction() + 2) & 3;
    // The map is read again because pirate_choose_direction has already marked the way back as
    // blocked, whatever its cell holds.
    if (neighbour(back) == 0) {
        rec(kPirateDirection) = static_cast<uint8_t>(back);
        pirate_move_step();
    }
    // Set even when the pirate stands, or choose_and_move would add a step of its own.
    abort_caller();
}

void pirate_nudge_sprite() {
    const uint8_t bits = rec(kPirateBlocked);
    if ((bits & 1) == 0) {
        spr(kSpriteY) = static_cast<uint8_t>(spr(kSpriteY) + 16);
    } else if ((bits & 2) == 0) {
        spr(kSpriteX) = static_cast<uint8_t>(spr(kSpriteX) - 16);
    } else if ((bits & 4) == 0) {
        spr(kSpriteY) = static_cast<uint8_t>(spr(kSpriteY) - 16);
    } else if ((bits & 8) == 0) {
        spr(kSpriteX) = static_cast<uint8_t>(spr(kSpriteX) + 16);
    } else {
        spr(kSpriteY) = static_cast<uint8_t>(spr(kSpriteY) + 16);
    }
}

void pirate_start_pause() { rec(kPiratePause) = 1; }

}  // namespace fennimor
