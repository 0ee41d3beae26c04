// The pirate's walking state, its direction choice and its movement step.
#include "games/fennimor/program/play/pirate_walk.h"

#include <cstdlib>

#include "games/fennimor/port/sound.h"
#include "games/fennimor/program/play/barrels.h"
#include "games/fennimor/program/play/pirate_helpers.h"
#include "games/fennimor/program/play/pirate_loop.h"
#include "games/fennimor/program/play/play_access.h"
#include "games/fennimor/program/program_ram.h"

namespace fennimor {

namespace {

// Moves a walking pirate and makes its decisions, which fall only on cell centres; between them a
// frame just repeats the movement step. At a centre the walk finds the cell, the wanted direction
// and the free sides, lets the smash and turn checks start a pause, and otherwise chooses a
// direction and steps. Results pass through the Z80 registers A, B and C and must be stored before
// the next call overwrites them. pirate_abort has to be zero when a choice begins, because a
// choice that has moved the pirate itself reports it there.
constexpr uint8_t kSmashTime = 0x60;
constexpr uint16_t kHeroCellByte = kHeroRecord + kHeroCell;

int direction() { return rec(kPirateDirection) & 3; }
uint8_t lowest_clear_bit(uint8_t bits) { return rom_byte(kRomLowestClearBit, bits & 0x0F); }
void block(int d) {
    Z80Regs.A = static_cast<uint8_t>(d);
    pirate_block_direction();
}

// A timid pirate turns away from the player while a thrown barrel flies.
bool timid() {
    const uint8_t boldness = rec(kPirateFlags) & 0x30;
    // Boldness grows by 0x10 with each barrel set down. For a stage index whose low digit is below
    // 10 the values 0x00 and 0x10 are timid, from 10 on only 0x00.
    return (mem(kStageIndex) & 0x0F) < 10 ? boldness < 0x20 : boldness < 0x10;
}

// The choice, then the step in the chosen direction (unless the choice made
// that step itself).
void choose_and_move() {
    pirate_choose_direction();
    if (pirate_abort == 0) pirate_move_step();
}

// A pose pair (code, attribute) of the table at `table`.
void pose(uint16_t table, int pair, uint8_t attribute_base) {
    spr(kSpriteCode) = rom_byte(table, 2 * pair);
    spr(kSpriteAttribute) = static_cast<uint8_t>(rom_byte(table, 2 * pair + 1) + attribute_base);
}

// All cells from `from`, `count` of them `step` apart, are empty.
bool clear_run(uint8_t from, int count, int step) {
    for (int i = 0; i < count; ++i) {
        if (deck(from, step * i) != 0) return false;
    }
    return true;
}

}  // namespace

void pirate_walk() {
    pirate_abort = 0;
    if (mem(kSweepPhase) != 0) return;
    // The same centre test as for lifting; away from a centre the pirate keeps its direction and
    // nothing is decided.
    if (rec(kPirateYFraction) != 0 || rec(kPirateXFraction) != 0 || ((spr(kSpriteY) - spr(kSpriteX)) & 0x0F) != 0) {
        pirate_move_step();
        return;
    }
    Z80Regs.D = spr(kSpriteY);
    Z80Regs.E = spr(kSpriteX);
    sprite_to_cell();
    if (rec(kPiratePause) != 0) {
        pirate_pause();
        pirate_abort = 0;
        return;
    }
    pirate_towards_player();
    rec(kPirateWanted) = Z80Regs.A;
    // Adding 2 gives the opposite direction. The result can reach 5, so readers mask it with 3.
    if (mem(kBarrelsFlying) != 0 && timid()) rec(kPirateWanted) = static_cast<uint8_t>(rec(kPirateWanted) + 2);
    pirate_neighbours();
    if (rec(kPirateOnContent) != 0) {
        // The pirate stands on a taken cell. It is shifted by one cell, and the next frame works
        // out its cell again from the sprite.
        pirate_nudge_sprite();
        return;
    }
    rec(kPirateBlocked) = Z80Regs.C;
    rec(kPirateOpen) = Z80Regs.B;
    pirate_smash_check();
    if (pirate_abort != 0) {
        pirate_abort = 0;
        return;
    }
    pirate_turn_check();
    // Saved before the choice, which adds its own marks to the blocked bits; those would otherwise
    // look like walls to pirate_walls_changed at the next centre.
    rec(kPiratePreviousBlocked) = rec(kPirateBlocked);
    if (rec(kPiratePause) != 0) return;
    choose_and_move();
    pirate_abort = 0;
}

void pirate_pause() {
    uint8_t& smash = rec(kPirateSmash);
    if (smash != 0) {
        if ((mem(kFrameCount) & 0x0F) == 0) effect_hook_4();
        const uint8_t before = smash++;
        // The count starts at 1, so 95 frames show the smash poses and the 96th breaks the barrel
        // and steps towards it.
        if (before == kSmashTime) {
            rec(kPirateDirection) = rec(kPirateWanted);
            Z80Regs.A = static_cast<uint8_t>(rec(kPirateCell) + as_signed(rom_byte(kRomSmashCellSteps, rec(kPirateWanted) & 3)));
            break_barrel();
            rec(kPiratePause) = 0;
            smash = 0;
            pirate_move_step();
            return;
        }
        // Two poses for each direction, changing every 16 counts: wanted direction 1 with the
        // count at 0x12 gives pair 3.
        const int pair = 2 * (rec(kPirateWanted) & 3) + ((smash >> 4) & 1);
        if (bonus_stage()) {
            pose(kRomBonusSmashPoses, pair, 0);
        } else {
            pose(kRomSmashPoses, pair, mem(kPirateAttribute));
        }
        return;
    }
    uint8_t& pause = rec(kPiratePause);
    // A barrel in flight ends the looking at once, whatever is left of the pause.
    if (mem(kBarrelsFlying) == 0) {
        ++pause;
        if (pause < mem(kPauseLength)) {
            // It looks to either side of its way in turns of 16 frames.
            pose(kRomLookPoses, (1 + rec(kPirateDirection) + 2 * ((pause >> 4) & 1)) & 3, mem(kPirateAttribute));
            return;
        }
    }
    pause = 0;
    // Uses the blocked bits and the open count stored when the pause began; they are not refreshed
    // while it stands.
    choose_and_move();
}

void pirate_choose_direction() {
    const uint8_t open = rec(kPirateOpen);
    const int back = (direction() + 2) & 3;
    // A dead end: the way it came is the only one left.
    if (open <= 1) {
        rec(kPirateDirection) = static_cast<uint8_t>(rec(kPirateDirection) + 2);
        return;
    }
    if (open == 2) {
        // In a passage only one way remains once the way back is ruled out. With 1 and 3 blocked
        // (0x0A) and direction 0, adding bit 4 gives 0x0E, and the lowest clear bit is direction
        // 0, straight on.
        rec(kPirateDirection) = lowest_clear_bit(rec(kPirateBlocked) | direction_bit(back));
        return;
    }
    if (pirate_line_check()) return;
    block(back);
    // An even difference means the wanted way lies ahead or behind; an odd one means it lies to a
    // side.
    if (((rec(kPirateWanted) - rec(kPirateDirection)) & 1) == 0) {
        pirate_pick_open_direction();
        return;
    }
    // Here the wanted way is a side turning. The way back and the opposite side are marked, so if
    // the turning is taken as well only straight on is left for the lowest clear bit.
    block(rec(kPirateWanted) + 2);
    rec(kPirateTrial) = rec(kPirateWanted);
    pirate_try_direction();
    if (pirate_abort != 0) return;
    block(rec(kPirateWanted));
    rec(kPirateDirection) = lowest_clear_bit(rec(kPirateBlocked));
}

bool pirate_line_check() {
    const uint8_t p = mem(kHeroCellByte);
    const uint8_t q = rec(kPirateCell);
    const uint8_t bits = rec(kPirateBlocked);
    const int column_gap = (p - q) & 0x0F;
    if (column_gap == 1 || column_gap == 0x0F) {
        // The player one column across: run along its column towards our row.
        const int c = column_gap == 1 ? 0 : 2;
        if ((bits & direction_bit(c)) != 0) return false;
        // The run starts at the player's cell and ends next to the pirate. From 0x52 with the
        // player at 0x23 it covers 0x23, 0x33, 0x43 and 0x53, four cells, and the pirate goes in
        // direction 0 to 0x53.
        const int rows = std::abs((q >> 4) - (p >> 4)) + 1;
        if (!clear_run(p, rows, (q >> 4) >= (p >> 4) ? 16 : -16)) return false;
        rec(kPirateDirection) = static_cast<uint8_t>(c);
        return true;
    }
    int c;
    if ((q >> 4) == (p >> 4) + 1) {
        c = 1;
    } else if ((q >> 4) == (p >> 4) - 1) {
        c = 3;
    } else {
        return false;
    }
    if ((bits & direction_bit(c)) != 0) return false;
    // The same along a row: from 0x52 with the player at 0x46 the cells 0x46 down to 0x42 must be
    // empty, and direction 1 leads to 0x42.
    const int columns = std::abs((q & 0x0F) - (p & 0x0F)) + 1;
    if (!clear_run(p, columns, (q & 0x0F) >= (p & 0x0F) ? 1 : -1)) return false;
    rec(kPirateDirection) = static_cast<uint8_t>(c);
    return true;
}

void pirate_move_step() {
    const bool carrying = (rec(kPirateFlags) & 1) != 0;
    uint16_t index;
    if (mem(kBarrelsFlying) != 0) {
        index = carrying ? kFlightSpeedKind1 : kFlightSpeedKind0;
    } else {
        index = carrying ? kSpeedKind1 : kSpeedKind0;
    }
    // Each speed level has 16 bytes, four for each direction: a Y word, then an X word, in pixels
    // and 256ths. Level 3 in direction 2 lies at offset 56.
    const uint16_t entry = static_cast<uint16_t>(kRomPirateSpeeds + 16 * (mem(index) & 0x0F) + 4 * direction());
    add_fixed(spr(kSpriteY), rec(kPirateYFraction), Z80Memory.read16(entry));
    add_fixed(spr(kSpriteX), rec(kPirateXFraction), Z80Memory.read16(static_cast<uint16_t>(entry + 2)));
    // Snap to the cell centre on the axis of travel.
    const bool along_y = (direction() & 1) == 0;
    uint8_t& v = along_y ? spr(kSpriteY) : spr(kSpriteX);
    uint8_t& f = along_y ? rec(kPirateYFraction) : rec(kPirateXFraction);
    // The centre catches positions from 7 + 0x50/256 up to just under 8 + 0xB0/256. A step along
    // the axis must be larger than 0xB0 to get away from a centre, and one of more than 0x160
    // could jump over it, so that no decision would be made there.
    if ((v & 0x0F) == 7 && f >= 0x50) {
        ++v;
        f = 0;
    } else if ((v & 0x0F) == 8 && f < 0xB0) {
        f = 0;
    }
}

void pirate_towards_player() {
    uint8_t c = 0;
    const uint8_t y = spr(kSpriteY);
    const uint8_t x = spr(kSpriteX);
    const uint8_t player_y = mem(kHeroSprite, kSpriteY);
    const uint8_t player_x = mem(kHeroSprite, kSpriteX);
    if (y == player_y) {
        Z80Regs.A = x < player_x ? 3 : 1;
        return;
    }
    uint8_t dy = static_cast<uint8_t>(y - player_y);
    if (y < player_y) {
        c |= 2;
        dy = static_cast<uint8_t>(player_y - y);
    }
    if (x == player_x) {
        Z80Regs.A = c != 0 ? 0 : 2;
        return;
    }
    uint8_t dx = static_cast<uint8_t>(x - player_x);
    if (x < player_x) {
        c |= 4;
        dx = static_cast<uint8_t>(player_x - x);
    }
    // Bit 0 says the Y distance is the larger, bit 1 that the player's Y is greater, bit 2 that
    // its X is greater. From Y 0x40, X 0x80 to a player at Y 0x70, X 0x60 the index is 3; equal
    // distances leave bit 0 clear.
    if (dx < dy) c |= 1;
    Z80Regs.A = rom_byte(kRomTowardsPlayer, c);
}

void pirate_neighbours() {
    const uint8_t cell = rec(kPirateCell);
    uint8_t open = 4;
    uint8_t bits = 0;
    rec(kPirateOnContent) = 0;
    // Something on the pirate's own cell also lowers the open count, so the count can be smaller
    // than the number of clear side bits.
    if (deck(cell) != 0) {
        --open;
        rec(kPirateOnContent) = 1;
    }
    struct Side {
        int step;
        uint8_t bit;
    };
    // The bits must agree with direction_bit, since the choice tests directions against them.
    static constexpr Side kSides[4] = {{1, 0x01}, {-1, 0x04}, {16, 0x08}, {-16, 0x02}};
    for (const Side& side : kSides) {
        if (deck(cell, side.step) == 0) continue;
        bits |= side.bit;
        --open;
    }
    Z80Regs.C = bits;
    Z80Regs.B = open;
}

void pirate_walk_pose() {
    // The sweep and the pause set poses of their own, which this call later in the frame would
    // overwrite.
    if (mem(kSweepPhase) != 0 || rec(kPiratePause) != 0) return;
    // The pose follows the position, not the clock: it changes every 4 pixels and holds while the
    // pirate stands.
    const int step = (static_cast<uint8_t>(spr(kSpriteY) + spr(kSpriteX)) >> 2) & 3;
    if (bonus_stage()) {
        spr(kSpriteCode) = rom_byte(kRomBonusWalkCodes, step);
        spr(kSpriteAttribute) = 0;
        return;
    }
    if (rec(kPirateState) > 1) return;
    spr(kSpriteCode) = rom_byte(kRomWalkCodes, 4 * (rec(kPirateFlags) & 1) + step);
    spr(kSpriteAttribute) = static_cast<uint8_t>(mem(kPirateAttribute) + (direction() == 0 ? 0x10 : 0));
}

}  // namespace fennimor
