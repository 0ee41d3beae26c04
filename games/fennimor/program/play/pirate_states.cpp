// The pirate states: lifting a barrel beside it (1-7), setting a carried
// barrel down and jumping off it (8-11), hiding in a barrel and jumping out
// (0x10, 0x11), the jump and the landing (0x12, 0x13).
#include "games/fennimor/port/sound.h"
#include "games/fennimor/program/command_ring.h"
#include "games/fennimor/program/play/pirate_helpers.h"
#include "games/fennimor/program/play/pirate_loop.h"
#include "games/fennimor/program/play/pirate_walk.h"
#include "games/fennimor/program/play/play_access.h"

namespace fennimor {

namespace {

// Plays out the numbered states as short timed steps: each lowers the timer, shows a pose while it
// runs, and on zero sets up the state and timer of the next. The lift leads back to walking with a
// barrel in hand, and the set-down leads back without it. The map byte, the kind bit and the
// queued commands change at the hand-over between steps, so they must stay in line with each
// other. The record's cell stays behind during an arc and catches up when the arc is over.
constexpr uint8_t kBeingLifted = 0xF1;

uint8_t& state() { return rec(kPirateState); }
uint8_t& timer() { return rec(kPirateTimer); }
uint8_t cell() { return rec(kPirateCell); }
// The side the barrel lies on: the cell + 1 for direction 0, - 1 for 2.
int side() { return (rec(kPirateDirection) & 2) != 0 ? -1 : 1; }
uint8_t side_cell() { return static_cast<uint8_t>(cell() + side()); }
void busy() { ++mem(kBusyPirates); }
// Only bit 0 changes, so the boldness in the higher bits survives; the kind must be 0 or 1.
void set_kind(int kind) { rec(kPirateFlags) = static_cast<uint8_t>((rec(kPirateFlags) & ~1) | kind); }

bool centred() {
    // Centres have the same low digit on both axes, and a walking pirate leaves it on one axis at
    // a time, so equal digits mean a centre: Y 0x48 with X 0x78 passes, Y 0x4A with X 0x78 does
    // not.
    return rec(kPirateYFraction) == 0 && rec(kPirateXFraction) == 0 && ((spr(kSpriteY) - spr(kSpriteX)) & 0x0F) == 0;
}

// The cell under the centred sprite and its neighbours into +4 and +9.
void take_cell() {
    Z80Regs.D = spr(kSpriteY);
    Z80Regs.E = spr(kSpriteX);
    // The cell has to be stored first, because pirate_neighbours looks around the stored cell and
    // not the sprite.
    sprite_to_cell();
    pirate_neighbours();
    rec(kPirateBlocked) = Z80Regs.C;
    rec(kPirateOpen) = Z80Regs.B;
}

// The first clear bit of `bits` in `order`, or -1.
int first_open(uint8_t bits, const int (&order)[4]) {
    for (int b : order) {
        if ((bits >> b & 1) == 0) return b;
    }
    return -1;
}

void state_lift_call() {
    busy();
    if (bonus_stage()) {
        state() = 0;
        rec(kPirateFlags) = static_cast<uint8_t>(rec(kPirateFlags) + 8);
        timer() = static_cast<uint8_t>(2 * mem(kTimerA));
        pirate_walk();
        return;
    }
    if (!centred()) {
        pirate_walk();
        return;
    }
    take_cell();
    // Only the two neighbours along Y count, as the lifting arc runs along that axis. With a
    // barrel on both sides the one at + 1 is taken.
    if (deck(cell(), 1) == kPlainBarrel) {
        rec(kPirateDirection) = 0;
    } else if (deck(cell(), -1) == kPlainBarrel) {
        rec(kPirateDirection) = 2;
    } else {
        pirate_walk();
        return;
    }
    // The mark is not zero, so the cell stays taken, yet it is not a plain barrel that another
    // pirate could lift or smash.
    deck(side_cell()) = kBeingLifted;
    state() = 2;
    timer() = mem(kTimerC);
}

void state_lift_reach() {
    busy();
    if (--timer() != 0) {
        spr(kSpriteCode) = static_cast<uint8_t>(0xA1 + ((timer() >> 4) & 1));
        return;
    }
    state() = 3;
    timer() = 0x20;
    z80_queue_command(17, side_cell());
    effect_hook_5();
}

void state_lift_arc() {
    busy();
    if (--timer() != 0) {
        pirate_lift_arc();
        return;
    }
    state() = 4;
    timer() = 0x0F;
    // The sprite is shifted by 11 for the poses of state 4, which shifts it back at its end;
    // leaving that state early would keep the offset.
    spr(kSpriteX) = static_cast<uint8_t>(spr(kSpriteX) - 11);
    spr(kSpriteCode) = 0xBF;
}

void state_lift_up() {
    busy();
    if (--timer() != 0) {
        spr(kSpriteCode) = rom_byte(kRomLiftPoses, timer());
        return;
    }
    spr(kSpriteX) = static_cast<uint8_t>(spr(kSpriteX) + 11);
    spr(kSpriteCode) = 0xC1;
    state() = 5;
    timer() = 0x14;
    // From the next frame pirate_active counts this pirate as busy by its kind bit, so the later
    // lifting states do not call busy().
    set_kind(1);
    deck(side_cell()) = 0;
    z80_queue_command(15, side_cell());
}

void state_lift_hold() {
    if (--timer() != 0) return;
    state() = 6;
    timer() = mem(kComeOutTime);
    spr(kSpriteAttribute) = mem(kPirateAttribute);
}

void state_carry_pose() {
    if (--timer() != 0) {
        spr(kSpriteCode) = rom_byte(kRomCarryPoses, (timer() >> 2) & 0x0F);
        return;
    }
    state() = 7;
}

void state_lift_done() {
    state() = 0;
    timer() = mem(kWalkReload);
    // side_cell() depends on the direction, so the cell is taken before the turn. Lifting from
    // 0x34 in direction 0 ends on 0x35 facing 2, back towards 0x34.
    rec(kPirateCell) = side_cell();
    cell_to_sprite();
    rec(kPirateDirection) = static_cast<uint8_t>((rec(kPirateDirection) + 2) & 2);
    pirate_move_step();
}

void state_set_down_call() {
    // The pirate walks on until it is centred and travelling along Y, since the jump off the
    // barrel can only go that way.
    if ((rec(kPirateDirection) & 1) != 0 || !centred()) {
        pirate_walk();
        return;
    }
    take_cell();
    rec(kPirateDirection) &= 2;
    state() = 9;
    timer() = mem(kTimerB);
    effect_hook_5();
}

void state_set_down() {
    if (--timer() != 0) {
        spr(kSpriteCode) = rom_byte(kRomCarryPoses, (timer() >> 2) & 0x0F);
        return;
    }
    state() = 10;
    timer() = 0x20;
    z80_queue_command(17, cell());
    // The barrel goes onto the pirate's own cell, which is why a jump to the next cell has to
    // follow.
    deck(cell()) = kPlainBarrel;
    z80_queue_command(16, cell());
    set_kind(0);
    spr(kSpriteCode) = 0xA0;
}

void state_jump_off() {
    if (--timer() != 0) {
        pirate_lift_arc();
        return;
    }
    // The arc is over, but the cell still names the barrel until state 11 moves it on.
    state() = 11;
    if (deck(cell()) != 0) z80_queue_command(16, cell());
}

void state_jumped_off() {
    state() = 0;
    timer() = mem(kTimerA);
    rec(kPirateCell) = side_cell();
    cell_to_sprite();
    pirate_wall_scan();
}

void state_hidden() {
    busy();
    if (--timer() != 0) {
        spr(kSpriteCode) = rom_byte(kRomHiddenPoses, (timer() >> 2) & 3);
        spr(kSpriteAttribute) = mem(kPirateAttribute);
        return;
    }
    // Out of the first cell of its row (from its own on) with an open side.
    static constexpr int kOrder[4] = {0, 1, 2, 3};
    const uint8_t own = cell();
    for (int tries = 0; tries < 16; ++tries) {
        pirate_neighbours();
        const int d = first_open(Z80Regs.C, kOrder);
        if (d >= 0) {
            rec(kPirateDirection) = static_cast<uint8_t>(d);
            state() = 0x11;
            return;
        }
        // Only the low digit advances and it wraps, so the search stays in its row: 0x3E, 0x3F,
        // 0x30 and so on, 16 cells at most.
        rec(kPirateCell) = static_cast<uint8_t>((cell() & 0xF0) | ((cell() + 1) & 0x0F));
    }
    rec(kPirateCell) = own;  // its whole row is closed: it waits in its barrel
    timer() = kHiddenRetryFrames;
}

void state_jump_out() {
    busy();
    timer() = 0x20;
    // The direction must have been set already, by the search above or by pirate_come_out, because
    // the jump only follows it.
    state() = 0x12;
    set_kind(0);
    spr(kSpriteCode) = 0xA0;
    spr(kSpriteAttribute) = mem(kPirateAttribute);
    z80_queue_command(17, cell());
    deck(cell()) = kPlainBarrel;
    effect_hook_5();
}

}  // namespace

void pirate_arc_x() {
    spr(kSpriteX) = static_cast<uint8_t>(spr(kSpriteX) + rom_byte(kRomLiftArc, (timer() - 1) & 0x1F));
}

void pirate_lift_arc() {
    if ((mem(kFrameCount) & 1) != 0) {
        // A pixel on odd frames gives 15 or 16 over the 31 calls of an arc; cell_to_sprite then
        // puts the sprite exactly on its cell.
        spr(kSpriteY) = static_cast<uint8_t>(spr(kSpriteY) + ((rec(kPirateDirection) & 2) != 0 ? -1 : 1));
    }
    pirate_arc_x();
}

void pirate_wall_scan() {
    static constexpr int kOrder[4] = {0, 2, 1, 3};
    pirate_neighbours();
    const int d = first_open(Z80Regs.C, kOrder);
    if (d >= 0) {
        rec(kPirateDirection) = static_cast<uint8_t>(d);
        pirate_move_step();
        return;
    }
    rec(kPirateDirection) = static_cast<uint8_t>((rec(kPirateDirection) + 2) & 2);
    // Closed in on all sides, it takes no step and so stays on the centre, where the next walk
    // finds the pause and begins to smash a way out.
    rec(kPiratePause) = 1;
    rec(kPirateSmash) = 1;
}

void pirate_state_dispatch() {
    switch (state()) {
        case 0: pirate_walk(); break;
        case 1: state_lift_call(); break;
        case 2: state_lift_reach(); break;
        case 3: state_lift_arc(); break;
        case 4: state_lift_up(); break;
        case 5: state_lift_hold(); break;
        case 6: state_carry_pose(); break;
        case 7: state_lift_done(); break;
        case 8: state_set_down_call(); break;
        case 9: state_set_down(); break;
        case 10: state_jump_off(); break;
        case 11: state_jumped_off(); break;
        case 0x10: state_hidden(); break;
        case 0x11: state_jump_out(); break;
        case 0x12: pirate_jump_step(); break;
        case 0x13: pirate_landed_wait(); break;
        default: break;  // no state of that number
    }
}

}  // namespace fennimor
