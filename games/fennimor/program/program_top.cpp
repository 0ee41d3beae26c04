// Reset, the per-frame work and the play mode's step dispatch.
#include "games/fennimor/program/program_top.h"

#include <cstring>

#include "games/fennimor/port/attract_bridge.h"
#include "games/fennimor/port/music.h"
#include "games/fennimor/port/pads.h"
#include "games/fennimor/port/port_cells.h"
#include "games/fennimor/program/command_ring.h"
#include "games/fennimor/program/flow/attract.h"
#include "games/fennimor/program/flow/coins.h"
#include "games/fennimor/program/flow/play_sequence.h"
#include "games/fennimor/program/play/stage_params.h"
#include "games/fennimor/program/play_turns.h"
#include "games/fennimor/program/program_ram.h"
#include "games/fennimor/program/text_helpers.h"
#include "games/fennimor/program/z80_machine.h"
#include "games/fennimor/program/z80_moves.h"

namespace fennimor {

namespace {

// Sets up the machine's memory at a restart and then carries out one frame of work per call.
// z80_reset clears work RAM and the screen before it decodes the DIP switches into the cells that
// the rest of the program reads. z80_vblank_work refreshes the inputs and their histories first
// and then runs the handler of the current game mode, so a handler sees this frame's input. In
// play that handler is z80_play_mode, which picks its step from kGameSubstate. The state lives in
// the emulated memory and registers, and this accessor is the short way to a byte of it.
uint8_t& ram(uint16_t address) { return Z80Memory[address]; }

// Shifts each history byte left and takes the bit of `input` as its bit 0.
void history_take(uint16_t history, uint8_t input, int bit) {
    // Bit 0 is the newest frame and the cast drops the oldest: 0x81 with the input bit clear
    // becomes 0x02. Low bits 01 therefore mean a switch that has just come on.
    ram(history) = static_cast<uint8_t>(ram(history) << 1 | ((input >> bit) & 1));
}

}  // namespace

void z80_reset() {
    Z80Regs.SP = kZ80StackTop;
    // Work RAM: the first byte cleared, then spread with LDIR.
    ram(kZ80WorkRam) = 0;
    // Source and destination overlap by one byte on purpose: LDIR copies upwards a byte at a time,
    // so each read finds the zero just written. A block copy that preserves overlapping data would
    // not spread it.
    Z80Regs.HL = kZ80WorkRam;
    Z80Regs.DE = kZ80WorkRam + 1;
    // One less than the size, because the first byte is already cleared; the full size would write
    // one byte past the area.
    Z80Regs.BC = kZ80WorkRamBytes - 1;
    z80_ldir();
    std::memset(&Z80Memory.bytes[kZ80TileCodes], 0x20, 0x400);
    std::memset(&Z80Memory.bytes[kZ80TileColours], 0x0F, 0x400);
    z80_command_ring_reset();
    // These are the colours of rows 2 and 3, so this has to follow the 0x0F fill above. 7 is also
    // the colour that score_line draws with.
    std::memset(&Z80Memory.bytes[0xD440], 0x07, 0x40);  // the score lines
    z80_hide_sprites();
    ram(kFlipP2) = 0;

    // DIP A, complemented: coinage of slots A (bits 0-2) and B (bits 3-5),
    // lives (bits 6-7).
    const uint8_t dip_a = static_cast<uint8_t>(~ram(kDipPortA));
    // Each table entry is two bytes, coins per credit and then credits per coin. A port value of
    // 0xF5 complements to 0x0A, so slot A takes pair 2 and slot B pair 1.
    const uint16_t pair_a = static_cast<uint16_t>(kRomCoinagePairs + 2 * (dip_a & 7));
    const uint16_t pair_b = static_cast<uint16_t>(kRomCoinagePairs + 2 * ((dip_a >> 3) & 7));
    ram(kCoinsPerCreditA) = ram(pair_a);
    ram(kCreditsPerCoinA) = ram(static_cast<uint16_t>(pair_a + 1));
    ram(kCoinsPerCreditB) = ram(pair_b);
    ram(kCreditsPerCoinB) = ram(static_cast<uint16_t>(pair_b + 1));
    // A zero in either slot is enough to turn on free play for the whole machine.
    if (ram(kCreditsPerCoinA) == 0 || ram(kCreditsPerCoinB) == 0) ram(kFreePlay) = 0xFF;
    ram(kDipLives) = ram(static_cast<uint16_t>(kRomDipLives + (dip_a >> 6)));

    // DIP B as read, then complemented for the bonus pair.
    const uint8_t dip_b = ram(kDipPortB);
    // The flags keep the bit in its place, 0x20, 0x10 or 0x01, so they must be tested for non-zero
    // and not compared with 1.
    ram(kDipFlag5) = dip_b & 0x20;
    ram(kDipFlag4) = dip_b & 0x10;
    ram(kDipFlag0) = dip_b & 0x01;
    // Bits 1-3 give the pair number: 0xFB complements to 0x04 and selects pair 2. z80_bonus_texts
    // derives its index the same way, so the two must change together.
    const uint16_t bonus = static_cast<uint16_t>(kRomBonusPairs + 2 * ((static_cast<uint8_t>(~dip_b) >> 1) & 7));
    ram(kBonusFirst) = ram(bonus);
    ram(kBonusRepeat) = ram(static_cast<uint16_t>(bonus + 1));

    std::memset(&Z80Memory.bytes[0xEA00], 0xFE, 225);
    random_seed();
}

void z80_vblank_work() {
    music_frame_step();
    ++ram(kFrameCount);
    uint8_t flip = ram(kVideoControl) & 0x7F;
    // The two additions of 0x80 act as an exclusive or on bit 7: with both conditions true the sum
    // passes 0xFF and the cast leaves the bit clear. Bits 0-6 are untouched.
    if ((ram(kFlipP2) & 1) != 0) flip = static_cast<uint8_t>(flip + 0x80);
    if ((ram(kDipPortB) & 0x40) == 0) flip = static_cast<uint8_t>(flip + 0x80);
    ram(kVideoControl) = flip;
    z80_coin_step();

    ram(kInputP1) = static_cast<uint8_t>(~ram(kInputPort0));
    ram(kInputP2) = static_cast<uint8_t>(~ram(kInputPort1));
    ram(kInputSys) = static_cast<uint8_t>(~ram(kInputPort2));
    for (int bit = 0; bit < 4; ++bit) history_take(static_cast<uint16_t>(kHistoryP1 + bit), ram(kInputP1), bit);
    // Has to come before the button histories below, since its job is to rewrite kInputSys and
    // they are taken from that cell.
    fire_bits_update();
    history_take(kHistoryP1 + 4, ram(kInputSys), 3);
    history_take(kHistoryP1 + 5, ram(kInputSys), 2);
    for (int bit = 0; bit < 4; ++bit) history_take(static_cast<uint16_t>(kHistoryP2 + bit), ram(kInputP2), bit);
    history_take(kHistoryP2 + 4, ram(kInputSys), 1);

    switch (ram(kGameMode)) {
        case 0: z80_mode_power_on(); break;
        case 1: z80_mode_attract(); break;
        case 2: z80_mode_start(); break;
        case 3: z80_play_mode(); break;
        default: break;  // no handler
    }
}

void z80_play_mode() {
    // The step is read once, so the increment in step 0 takes effect at the next call and step 1
    // does not run in this one.
    const uint8_t step = ram(kGameSubstate);
    switch (step) {
        case 0:
            z80_queue_command(10, 0);
            z80_new_game_records();
            ++ram(kGameSubstate);
            break;
        case 1: z80_player_start(); break;
        case 5: z80_play_frame(); break;
        default: z80_play_sequence_step(step); break;  // a step above 20 runs nothing
    }
}

}  // namespace fennimor
