/*
 * Turns coin switch pulses into credits and drives the latches and coin meters. coin_input_step
 * times each switch closure and adds finished coins to a credit record; credit_task, running
 * separately, changes those coins into credits, sets the locks, pulses the meters and then runs
 * the start check. The two sides meet in the work RAM records, so a coin waits there until the
 * task's next pass. Arguments travel in the emulated registers: A0 selects the record, D0 carries
 * a level, amount or mask, and helpers may overwrite D0.
 */
#include "games/tallowmere/program/start/credits.h"

#include "games/tallowmere/program/kernel/task_kernel.h"
#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/program/sound/sound_rings.h"
#include "games/tallowmere/program/start/game_start.h"
#include "games/tallowmere/program/start/random_words.h"
#include "games/tallowmere/program/start/task_sleeps.h"

namespace tallowmere {
namespace {

// Coinage by the inverted low three bits of switch byte A: coins, credits.
constexpr uint8_t kCoinage[8][2] = {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 6}, {2, 1}, {3, 1}, {4, 1}};

constexpr uint8_t kMeterBit = 0x01;
constexpr uint8_t kAcceptSlot1 = 0x04, kAcceptSlot2 = 0x08, kAcceptBoth = 0x0C;
constexpr uint8_t kAcceptSlot3 = 0x02;  // latch B
constexpr uint8_t kServiceBit = 0x04;   // system_port

uint32_t rec() { return M68kRegs.A0; }
uint8_t get(uint16_t f) { return m68k_read_b(rec() + f); }
void put(uint16_t f, uint32_t v) { m68k_write_b(rec() + f, v); }
void all_records(uint16_t f, uint32_t v) {
    for (int n = 0; n < 3; ++n) a5_wb(static_cast<uint16_t>(credit_slot(n) + f), v);
}
// Both cabinet settings are read from slot 1's record alone; coin_settings_init writes the same
// value to all three.
bool two_player() { return a5_b(kCreditSlot1 + cr::kTwoPlayer) != 0; }
bool common_slot() { return a5_b(kCreditSlot1 + cr::kCommonSlot) != 0; }

void with_record(int n) { M68kRegs.A0 = a5_address(credit_slot(n)); }

void latch_b_copy() { a5_wb(kLatchBCopy, a5_b(kLatchB)); }

// Coins are accepted only while a whole further group still fits under the limit of 9. With 3
// credits a group, 6 credits give 9 and accept; 7 would give 10 and refuse. Free play refuses
// coins as well. The mask goes into D0 first because set and clear take it from there.
void lock(uint8_t mask, void (*set)(), void (*clear)()) {
    m68k_set_low_b(M68kRegs.D0, mask);
    const bool accept = get(cr::kFreePlay) == 0 && get(cr::kCredits) + get(cr::kCreditsPerGroup) < 10;
    accept ? set() : clear();
}

}  // namespace

void coin_settings_init() {
    m68k_load_a5();
    for (int n = 0; n < 3; ++n)
        for (uint16_t f = 0; f < kCreditRecordBytes; ++f) a5_wb(static_cast<uint16_t>(credit_slot(n) + f), 0);
    // A switch is on when its bit reads 0.
    const uint8_t a = static_cast<uint8_t>(~M68kIo.dip_a), c = static_cast<uint8_t>(~M68kIo.dip_c);
    all_records(cr::kFreePlay, (c & 0x04) != 0 ? 4 : 0);
    // The switches are active low: a switch byte of 0xFA inverts to 0x05, and row 5 means two
    // coins for one credit.
    all_records(cr::kCoinsPerGroup, kCoinage[a & 7][0]);
    all_records(cr::kCreditsPerGroup, kCoinage[a & 7][1]);
    all_records(cr::kCommonSlot, (a & 0x08) != 0 ? 2 : 0);
    all_records(cr::kTwoPlayer, (a & 0x10) != 0 ? 1 : 0);
    // Has to follow the coinage lines above, because it replaces their result with one coin for
    // one credit.
    if ((a & 0x40) != 0) {
        all_records(cr::kCoinMode, 4);
        all_records(cr::kCoinsPerGroup, 1);
        all_records(cr::kCreditsPerGroup, 1);
    }
}

void coin_input_step() {
    const int32_t d0 = M68kRegs.D0;
    const uint32_t a0 = M68kRegs.A0;
    with_record(0);
    M68kRegs.D0 = M68kIo.system_port & 1;
    coin_pulse_count();
    with_record(1);
    M68kRegs.D0 = (M68kIo.system_port >> 1) & 1;
    coin_pulse_count();
    if (!two_player()) {
        with_record(2);
        M68kRegs.D0 = (M68kIo.port_3p >> 6) & 1;
        coin_pulse_count();
    }
    M68kRegs.D0 = d0;
    M68kRegs.A0 = a0;
}

// A closed switch reads 0 and is timed; the coin is counted on release. Closed for 3 frames, it
// adds one coin and one meter pulse when it opens; closed for 1 frame or for 50 and more, it adds
// nothing.
void coin_pulse_count() {
    const uint8_t count = get(cr::kPulse);
    if ((M68kRegs.D0 & 1) == 0) {
        // Counting stops at 50, so the byte can't wrap and let a jammed switch pass for a short
        // pulse when it opens.
        if (count < kCoinStuck) put(cr::kPulse, count + 1u);
        return;
    }
    // Released: below 2 frames a bounce, 50 a stuck switch.
    if (count >= 2 && count < kCoinStuck) {
        // Coins and meter pulses are counted apart because coin_to_credit takes whole groups of
        // coins, while coin_meter_pulse takes single pulses.
        put(cr::kCoins, get(cr::kCoins) + 1u);
        put(cr::kMeter, get(cr::kMeter) + 1u);
    }
    put(cr::kPulse, 0);
}

void credit_task() {
    m68k_load_a5();
    for (;;) {
        coin_credits_update();
        coin_lock_update();
        // The meter step sleeps inside this loop, so while pulses are owed the credits, locks and
        // start check come round less often than once a frame.
        coin_meters_step();
        start_join_check();
        random_step();
        task_sleep_1();
    }
}

void coin_credits_update() {
    // The port is read once, so the service switch looks the same to every record in this pass.
    M68kRegs.D1 = M68kIo.system_port;
    for (int n = 0; n < 3; ++n) {
        if (n == 2 && two_player()) break;
        with_record(n);
        coin_to_credit();
    }
}

// Gives at most one award a call: a service credit or one coin group. The service switch is active
// low, and the latch limits it to one credit a press. A service credit returns early, leaving
// waiting coins for the next pass. Four coins at two a group need two calls.
void coin_to_credit() {
    const bool slot1 = rec() == a5_address(kCreditSlot1);
    if ((M68kRegs.D1 & kServiceBit) != 0) {
        put(cr::kServiceLatch, 0);
    } else if (get(cr::kServiceLatch) == 0 && (slot1 || !common_slot())) {
        put(cr::kServiceLatch, 1);
        M68kRegs.D0 = 1;
        credit_add();
        return;
    }
    if (get(cr::kCoins) >= get(cr::kCoinsPerGroup)) {
        put(cr::kCoins, get(cr::kCoins) - get(cr::kCoinsPerGroup));
        M68kRegs.D0 = get(cr::kCreditsPerGroup);
        credit_add();
    }
}

// With a common slot the credits go to slot 1 whichever record A0 names. The sum is limited to 9:
// 8 credits plus 3 are stored as 9, and the excess is lost.
void credit_add() {
    const uint32_t at = (common_slot() ? a5_address(kCreditSlot1) : rec()) + cr::kCredits;
    const uint32_t total = m68k_read_b(at) + m68k_low_b(M68kRegs.D0);
    m68k_write_b(at, total >= 10 ? kMaxCredits : total);
    // D1 still holds the port value that coin_to_credit tests for the next record, so it has to
    // survive the sound call.
    const int32_t d1 = M68kRegs.D1;
    m68k_set_low_b(M68kRegs.D0, kCreditSound);
    sound_command_push();
    M68kRegs.D1 = d1;
}

void coin_lock_update() {
    if (common_slot()) {
        // Slot 1 holds all the credits here, so its count decides the locks of all three inputs.
        with_record(0);
        lock(kAcceptBoth, latch_a_set, latch_a_clear);
        lock(kAcceptSlot3, latch_b_set, latch_b_clear);
        return;
    }
    with_record(0);
    lock(kAcceptSlot1, latch_a_set, latch_a_clear);
    with_record(1);
    lock(kAcceptSlot2, latch_a_set, latch_a_clear);
    with_record(2);
    lock(kAcceptSlot3, latch_b_set, latch_b_clear);
}

void coin_lock_slot() { lock(m68k_low_b(M68kRegs.D0), latch_a_set, latch_a_clear); }

void latch_a_set() {
    // Work RAM holds the latch state. Changing only the bits in D0 and then writing the whole byte
    // out leaves the other locks and the meter bit as they were.
    a5_wb(kLatchA, a5_b(kLatchA) | m68k_low_b(M68kRegs.D0));
    M68kIo.unread_byte = a5_b(kLatchA);
}
void latch_a_clear() {
    a5_wb(kLatchA, a5_b(kLatchA) & ~m68k_low_b(M68kRegs.D0));
    M68kIo.unread_byte = a5_b(kLatchA);
}
void latch_b_set() {
    a5_wb(kLatchB, a5_b(kLatchB) | m68k_low_b(M68kRegs.D0));
    latch_b_copy();
}
void latch_b_clear() {
    a5_wb(kLatchB, a5_b(kLatchB) & ~m68k_low_b(M68kRegs.D0));
    latch_b_copy();
}

void coin_meters_step() {
    for (int n = 0; n < 3; ++n) {
        with_record(n);
        M68kRegs.D0 = kMeterBit;
        coin_meter_pulse();
    }
}

// The owed pulse is taken off before the first sleep, so a coin counted during the pulse adds to
// the new value and isn't lost. D0 also carries the sleep length, which is why the mask is kept in
// a local and loaded again before the latch is cleared. The second sleep separates this pulse from
// the next, as all three records drive the same meter bit.
void coin_meter_pulse() {
    if (get(cr::kMeter) == 0) return;
    put(cr::kMeter, get(cr::kMeter) - 1u);
    const uint32_t a0 = M68kRegs.A0;
    const uint8_t mask = m68k_low_b(M68kRegs.D0);
    latch_a_set();
    M68kRegs.D0 = 6;
    task_sleep();
    m68k_set_low_b(M68kRegs.D0, mask);
    latch_a_clear();
    task_sleep_6();
    m68k_set_low_b(M68kRegs.D0, mask);
    M68kRegs.A0 = a0;
}

}  // namespace tallowmere
