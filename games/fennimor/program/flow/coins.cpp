// The coin meters and the credits.
#include "games/fennimor/program/flow/coins.h"

#include "games/fennimor/port/coin_readers.h"
#include "games/fennimor/program/command_ring.h"
#include "games/fennimor/program/flow/flow_ram.h"
#include "games/fennimor/program/z80_arith.h"

namespace fennimor {

namespace {

struct Slot {
    uint16_t timer, pending;
    uint8_t meter_bit;  // of video_control
    uint8_t pulse;      // the timer of one pulse: on for its upper half
    uint16_t coins_per_credit, credits_per_group, count;
};
constexpr Slot kSlotA = {kMeterTimerA, kMeterPendingA, 0x02, 0x3F, kCoinsPerCreditA, kCreditsPerCoinA, kCoinCountA};
constexpr Slot kSlotB = {kMeterTimerB, kMeterPendingB, 0x01, 0x7F, kCoinsPerCreditB, kCreditsPerCoinB, kCoinCountB};

// One meter: a pending pulse holds it on for the upper half of its timer and
// off for the rest.
void meter_step(const Slot& s) {
    uint8_t& timer = Z80Memory[s.timer];
    if (timer != 0) {
        --timer;
        if (timer == s.pulse / 2) Z80Memory[kVideoControl] &= static_cast<uint8_t>(~s.meter_bit);
        if (timer != 0) return;
    }
    uint8_t& pending = Z80Memory[s.pending];
    if (pending == 0) return;
    --pending;
    timer = s.pulse;
    Z80Memory[kVideoControl] |= s.meter_bit;
}

void coin_credit(const Slot& s) {
    uint8_t& count = Z80Memory[s.count];
    ++count;
    if (count < Z80Memory[s.coins_per_credit]) return;
    count = 0;
    z80_add_credits(Z80Memory[s.credits_per_group]);
}

}  // namespace

void z80_coin_step() {
    if (Z80Memory[kFreePlay] != 0) return;
    z80_coin_meters();
    z80_coin_a_input();
    z80_coin_b_input();
}

void z80_coin_meters() {
    meter_step(kSlotA);
    meter_step(kSlotB);
}

void z80_coin_a_credit() { coin_credit(kSlotA); }
void z80_coin_b_credit() { coin_credit(kSlotB); }

void z80_add_credits(uint8_t n) {
    if (Z80Memory[kCredits] >= 0x63) return;
    Z80Regs.A = Z80Memory[kCredits];
    z80_add_a_n(n);
    z80_daa();
    Z80Memory[kCredits] = Z80Regs.A;
    if (Z80Memory[kGameMode] != 3) z80_queue_command(6, Z80Regs.E);
}

}  // namespace fennimor
