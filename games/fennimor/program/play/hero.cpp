// The hero's step, move choice, pose and the caught test.
#include "games/fennimor/program/play/hero.h"

#include "games/fennimor/port/music.h"
#include "games/fennimor/port/port_cells.h"
#include "games/fennimor/program/flow/demo_play.h"
#include "games/fennimor/program/flow/vibration.h"
#include "games/fennimor/program/play/play_access.h"
#include "games/fennimor/program/play/player_setup.h"
#include "games/fennimor/program/program_ram.h"

namespace fennimor {

namespace {

// Moves the hero for one step, or counts his dying sequence down once he is caught. In play,
// hero_step refreshes his cell and neighbours, asks hero_choose_move for a move code, moves him
// and sets his pose. His state byte doubles as the dying countdown, so hazards and pirates need
// only write kHeroCaught there to start it. hero_caught_test is called separately, with his
// position in D and E.
constexpr uint8_t kStays = 0xFF;
constexpr uint8_t kSpeedFrames = 10;  // he moves on nine of ten
// Countdown values from here up share pose entry 160 >> 3 = 20.
constexpr uint8_t kDyingPosesFrom = 160;

// The offset inside the cell across direction d's axis (Y axis: directions 0
// and 2) and along it.
uint8_t across_offset(int d) { return (d == 0 || d == 2 ? rec(kHeroOffsetX) : rec(kHeroOffsetY)) & 0x0F; }
uint8_t along_offset(int d) { return (d == 0 || d == 2 ? rec(kHeroOffsetY) : rec(kHeroOffsetX)) & 0x0F; }

// The corner move for turning into `wanted` while moving along the other
// axis, or 0 when the hero is not near enough a crossing.
uint8_t corner_move(int wanted, int current, uint8_t across) {
    // Offsets 1 to 3 and 13 to 15 lie within three pixels of a cell position. Offset 0 does not
    // get here, because the caller handles it as already lined up.
    const bool near_low = across < 4;
    const bool near_high = across >= 13;
    switch (wanted) {
        // Each old direction has one side on which it may turn: with move 1, wanting 0 at offset 2
        // gives diagonal 4, while at offset 14 it gives no corner.
        case 0: return current == 1 ? (near_low ? 4 : 0) : (near_high ? 7 : 0);
        case 2: return current == 1 ? (near_low ? 5 : 0) : (near_high ? 6 : 0);
        case 3: return current >= 2 ? (near_low ? 6 : 0) : (near_high ? 7 : 0);
        default: return current >= 2 ? (near_low ? 5 : 0) : (near_high ? 4 : 0);
    }
}

// The direction of the first input bit in the order 0, 1, 2, 3 (directions
// 0, 2, 3, 1), or -1.
int input_direction(uint8_t input) {
    static constexpr int kDirections[4] = {0, 2, 3, 1};
    for (int bit = 0; bit < 4; ++bit) {
        if ((input >> bit & 1) != 0) return kDirections[bit];
    }
    return -1;
}

uint8_t moving(uint8_t move) {
    // The code goes out both in A and as the return value.
    Z80Regs.A = move;
    return move;
}

}  // namespace

uint8_t hero_choose_move() {
    // While a corner is under way the input is not read. The diagonal lasts until he is lined up
    // across the wanted direction, then he goes straight on until he also reaches a cell position
    // along it, and the flag is cleared.
    if (rec(kHeroCorner) != 0) {
        const int wanted = rec(kHeroWanted) & 3;
        if (across_offset(wanted) != 0) return moving(rec(kHeroMove));  // the corner move goes on
        rec(kHeroMove) = static_cast<uint8_t>(wanted);
        rec(kHeroFacing) = static_cast<uint8_t>(wanted);
        if (along_offset(wanted) != 0) return moving(rec(kHeroMove));
        rec(kHeroCorner) = 0;
    }
    z80_read_input();
    const int c = input_direction(Z80Regs.A);
    if (c < 0) return moving(kStays);
    rec(kHeroWanted) = static_cast<uint8_t>(c);
    const uint8_t across = across_offset(c);
    if (across == 0) {
        // Between two cells along the wanted axis the move is taken without a neighbour test; that
        // test belongs to exact cell positions.
        if (along_offset(c) != 0) {
            rec(kHeroMove) = static_cast<uint8_t>(c);
            rec(kHeroFacing) = static_cast<uint8_t>(c);
            return moving(rec(kHeroMove));
        }
        // He turns to face a blocked cell even though he stays put, so he can face a barrel that
        // bars his way.
        rec(kHeroFacing) = static_cast<uint8_t>(c);
        if ((rec(kHeroNeighbours) >> c & 1) != 0) return moving(kStays);
        rec(kHeroMove) = static_cast<uint8_t>(c);
        return moving(rec(kHeroMove));
    }
    const uint8_t corner = corner_move(c, rec(kHeroMove) & 3, across);
    if (corner != 0 && (rec(kHeroNeighbours) >> corner & 1) == 0) {
        rec(kHeroCorner) = 1;
        rec(kHeroMove) = corner;
    }
    // If no corner can start, the last move carries on, so a turn asked for early takes him nearer
    // the crossing.
    return moving(rec(kHeroMove));
}

void hero_pose() {
    const int facing = rec(kHeroFacing) & 3;
    const uint8_t pause = rec(kHeroPause);
    if (pause != 0 && (pause & 0x80) != 0) {
        spr(kSpriteCode) = rom_byte(kRomThrowPoses, facing);
    } else {
        const int carrying = rec(kHeroCarrying) != 0 ? 16 : 0;
        // Each facing has four walk frames of eight ticks, and the carrying set starts at 16:
        // carrying, facing 2, frame count 24 gives 16 + 8 + 3 = 27.
        spr(kSpriteCode) = rom_byte(kRomWalkPoses, carrying + 4 * facing + ((mem(kFrameCount) >> 3) & 3));
    }
    const uint8_t mirrored = facing == 0 ? 0x10 : 0;
    const uint8_t flash = mem(kSweepPhase) != 0 ? (mem(kFrameCount) >> 3) & 1 : mem(kCurrentPlayer) & 1;
    spr(kSpriteAttribute) = static_cast<uint8_t>(mirrored + flash);
}

void hero_step() {
    Z80Regs.IX = kHeroRecord;
    Z80Regs.IY = kHeroSprite;
    uint8_t& state = rec(kHeroState);
    if (state == 0) return;
    if (state == kHeroInPlay) {
        const uint8_t old_cell = rec(kHeroCell);
        z80_deck_neighbours();
        // Counts steps spent in the same cell and stops at 255 instead of wrapping to 0.
        if (rec(kHeroCell) != old_cell) {
            mem(kHeroStill) = 0;
        } else if (mem(kHeroStill) != 0xFF) {
            ++mem(kHeroStill);
        }
        if (hero_choose_move() != kStays) {
            // Steps on which he stays put are not counted, so the skipped step comes after nine
            // actual moves.
            if (++rec(kHeroSpeedCount) < kSpeedFrames) {
                z80_move_step();
            } else {
                rec(kHeroSpeedCount) = 0;
            }
        }
        hero_pose();
        return;
    }
    if (state == kHeroCaught) {
        // The start value sets how long the first pose is held: 200 shows entry 20 for 40 steps,
        // 168 for 8. A start must lie below both kHeroInPlay and kHeroCaught, or the countdown
        // would run into those states.
        state = remix == 0 ? 200 : (mem(kGameMode) == 3 ? 192 : 168);
        music_hook_m();
        return;
    }
    if (--state == 0) {
        z80_clear_pirates();
        return;
    }
    spr(kSpriteCode) = rom_byte(kRomDyingPoses, (state < kDyingPosesFrom ? state : kDyingPosesFrom) >> 3);
}

void hero_caught_test() {
    const uint8_t y = Z80Regs.D;
    const uint8_t x = Z80Regs.E;
    const bool sweeping = mem(kSweepPhase) != 0;
    for (int n = 0; n < kActorRecords; ++n) {
        const uint16_t record = pirate_record(n);
        const uint16_t sprite = pirate_sprite(n);
        if (mem(record, kPirateUse) != kActive) continue;
        if (!within(mem(sprite, kSpriteY), y, 5, 9) || !within(mem(sprite, kSpriteX), x, 5, 9)) continue;
        // During a sweep the roles are reversed: the hero knocks out each active pirate he
        // touches, and the scan goes on to the rest.
        if (sweeping) {
            mem(record, kPirateUse) = kKnockedOut;
            continue;
        }
        const uint8_t state = mem(record, kPirateState);
        // In other states a pirate can overlap him without catching him.
        if (state == 0 || state == 1 || state == 9) {
            mem(kHeroRecord) = kHeroCaught;
            z80_vib_caught();
            return;
        }
    }
}

}  // namespace fennimor
