// The pirate loop, the call to lift a barrel and the knock-out flight.
#include "games/fennimor/program/play/pirate_loop.h"

#include <cstdlib>

#include "games/fennimor/port/sound.h"
#include "games/fennimor/program/command_ring.h"
#include "games/fennimor/program/flow/vibration.h"
#include "games/fennimor/program/play/contents.h"
#include "games/fennimor/program/play/pirate_helpers.h"
#include "games/fennimor/program/play/pirate_walk.h"
#include "games/fennimor/program/play/play_access.h"
#include "games/fennimor/program/play/roamer.h"
#include "games/fennimor/program/program_ram.h"
#include "shell/save/system_data.h"

namespace fennimor {

namespace {

// Drives the pirate records: it hands out calls to lift or set down a barrel, then selects each
// record in use and routes it by its first byte. Active records go to the state dispatch and the
// walking pose, the others to the award, the flight or the return of a barrel to the deck. IX and
// IY are set by select_pirate and must stay on the record while its routines run, whereas the call
// check addresses records directly. The busy count gathered in one frame limits the calls of the
// next.
constexpr uint16_t kHeroCellByte = kHeroRecord + kHeroCell;
constexpr uint16_t kHeroCarryingByte = kHeroRecord + kHeroCarrying;
constexpr uint16_t kHeroMoveByte = kHeroRecord + kHeroMove;

void select_pirate(int n) {
    Z80Regs.IX = pirate_record(n);
    Z80Regs.IY = pirate_sprite(n);
}

// Rows plus columns between two cells: 0x34 and 0x61 are 3 columns and 3 rows apart, which gives
// 6.
int distance(uint8_t a, uint8_t b) { return std::abs((a & 0x0F) - (b & 0x0F)) + std::abs((a >> 4) - (b >> 4)); }

// A pirate coming out of a barrel, or one that carried a barrel when it was
// hit: once centred on its axis the barrel is back on its cell and it jumps.
void pirate_come_out() {
    const bool along_x = (rec(kPirateDirection) & 1) != 0;
    // A low digit of 8 is the centre of a cell. Until the axis of travel reaches it the first byte
    // is left alone, so the next frame comes back here.
    if (((along_x ? spr(kSpriteX) : spr(kSpriteY)) & 0x0F) != 8) {
        pirate_move_step();
        return;
    }
    Z80Regs.D = spr(kSpriteY);
    Z80Regs.E = spr(kSpriteX);
    sprite_to_cell();
    deck(rec(kPirateCell)) = kPlainBarrel;
    z80_queue_command(16, rec(kPirateCell));
    rec(kPirateUse) = kActive;
    rec(kPirateDirection) = static_cast<uint8_t>((rec(kPirateDirection) + 2) & 3);
    rec(kPirateState) = 0x11;
}

}  // namespace

void sprite_to_cell() { rec(kPirateCell) = cell_under(Z80Regs.D, Z80Regs.E); }

void pirate_loop() {
    // Must come before the counts are cleared, since it compares the busy count of the previous
    // frame with the limit.
    pirate_call_check();
    mem(kPiratesInUse) = 0;
    mem(kBusyPirates) = 0;
    for (int n = 0; n < kPirateCount; ++n) {
        select_pirate(n);
        const uint8_t use = rec(kPirateUse);
        if (use == 0) continue;
        ++mem(kPiratesInUse);
        if (use == kActive) {
            pirate_active();
        } else {
            pirate_other_state();
        }
    }
}

void pirate_call_check() {
    if ((mem(kFrameCount) & 7) != 0) return;
    if (mem(kHeroCarryingByte) != 0) pirate_pick_lifter();
    for (int n = 0; n < kPirateCount; ++n) {
        const uint16_t r = pirate_record(n);
        if (mem(r, kPirateUse) != kActive || mem(r, kPirateState) != 0) continue;
        // One count is 8 frames, so a timer of 10 lasts 80 frames. A call that is given out ends
        // the pass, and the records after it keep their timers.
        if (--mem(r, kPirateTimer) != 0) continue;
        if ((mem(r, kPirateFlags) & 1) != 0) {
            // Time for a carrying pirate to set its barrel down.
            mem(r, kPirateState) = 8;
            mem(r, kPirateTimer) = 1;
            // Bits 4 and 5 are the boldness that the walk tests, so each barrel set down raises it
            // by one step.
            mem(r, kPirateFlags) = static_cast<uint8_t>(mem(r, kPirateFlags) + 0x10);
            return;
        }
        // Kept at 1 so that the timer runs out again on the next pass if the busy limit refuses
        // the call now.
        mem(r, kPirateTimer) = 1;
        if (mem(kBusyPirates) < mem(kMostBusy)) {
            mem(r, kPirateState) = 1;
            mem(r, kPirateTimer) = 0;
            ++mem(kBusyPirates);
            return;
        }
    }
}

void pirate_pick_lifter() {
    if (mem(kLiftCountdown) != 0 || mem(kBusyPirates) >= mem(kMostBusy)) return;
    int chosen = -1;
    int farthest = -1;
    for (int n = 0; n < kPirateCount; ++n) {
        const uint16_t r = pirate_record(n);
        if (mem(r, kPirateUse) != kActive || (mem(r, kPirateFlags) & 1) != 0) continue;
        if (mem(r, kPirateState) != 0) return;  // one is busy already: nobody is called
        const int d = distance(mem(r, kPirateCell), mem(kHeroCellByte));
        // Starting from -1, even a pirate at distance 0 can be chosen; of two equally far, the
        // later record wins.
        if (d >= farthest) {
            farthest = d;
            chosen = n;
        }
    }
    if (chosen < 0) return;
    mem(pirate_record(chosen), kPirateState) = 1;
    mem(pirate_record(chosen), kPirateTimer) = 0;
    mem(kLiftCountdown) = mem(kLiftReload);
}

void pirate_active() {
    if ((rec(kPirateFlags) & 1) != 0) ++mem(kBusyPirates);
    if (mem(kHeroRecord) == kHeroInPlay) pirate_update();
    pirate_walk_pose();
}

void pirate_other_state() {
    const uint8_t use = rec(kPirateUse);
    if (use < 0x40) {
        pirate_flight();
    } else if (use == kKnockedOut) {
        pirate_knocked_out();
    } else {
        pirate_come_out();
    }
}

void pirate_knocked_out() {
    z80_queue_command(5, 1);
    // Set before the flight starts: a carrying pirate may need several frames to reach a centre,
    // and with this value it resumes in pirate_flight without a second award.
    rec(kPirateUse) = kFlightStart;
    Z80Regs.A = 1;
    if (cheat_is_on(0) != 0) z80_double_points();
    score_popup();
    pirate_flight_start();
}

void pirate_flight_start() {
    if ((rec(kPirateFlags) & 1) != 0) {
        pirate_come_out();  // it sets its barrel down and jumps instead
        return;
    }
    effect_hook_3();
    // Moves the byte off kFlightStart, so later frames fly instead of starting again. The length
    // of the flight is kept in kFlightFrames.
    --rec(kPirateUse);
    const bool up = (mem(kHeroMoveByte) & 2) != 0;
    set_rec_hi_lo(kFlightYSpeed, up ? 0xFF00 : 0x0100);
    rec(kFlightXFraction) = 0;
    rec(kFlightYFraction) = 0;
    set_rec_hi_lo(kFlightXAccel, 0x0008);
    // The frames are the pixels left to the Y edge at one pixel a frame. With Y at 0x80 going up
    // there are 128, the X speed starts at -512 (2 pixels a frame), and the gain of 8 a frame
    // brings it to zero after 64 frames and back to the same speed the other way: a symmetric arc.
    const uint8_t frames = up ? spr(kSpriteY) : static_cast<uint8_t>(-spr(kSpriteY));
    rec(kFlightFrames) = frames;
    set_rec_hi_lo(kFlightXSpeed, static_cast<uint16_t>(-(frames * 4)));
}

void pirate_flight() {
    if (rec(kPirateUse) == kFlightStart) {
        pirate_flight_start();
        return;
    }
    // The record is freed on the last count without a further move.
    if (--rec(kFlightFrames) == 0) {
        rec(kPirateUse) = 0;
        spr(kSpriteX) = 0;
        return;
    }
    if (bonus_stage()) {
        roamer_pose_pairs();
    } else {
        const int pair = (mem(kFrameCount) >> 2) & 7;
        uint8_t attribute = rom_byte(kRomFlightPoses, 2 * pair + 1);
        if ((rec(kPirateDirection) & 2) == 0) attribute ^= 0x10;
        spr(kSpriteCode) = rom_byte(kRomFlightPoses, 2 * pair);
        spr(kSpriteAttribute) = static_cast<uint8_t>(attribute + mem(kPirateAttribute));
    }
    set_rec_hi_lo(kFlightXSpeed, static_cast<uint16_t>(rec_hi_lo(kFlightXSpeed) + rec_hi_lo(kFlightXAccel)));
    add_fixed(spr(kSpriteX), rec(kFlightXFraction), rec_hi_lo(kFlightXSpeed));
    add_fixed(spr(kSpriteY), rec(kFlightYFraction), rec_hi_lo(kFlightYSpeed));
}

}  // namespace fennimor
