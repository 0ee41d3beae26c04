/*
 * Counts the stage clock down as a chain of borrows: each digit is touched only when the one below
 * it passes 0. A separate countdown cell and a task-slot release share the file.
 */
#include "games/morevant/program/stage/stage_clock.h"

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/program/runtime/cells.h"

namespace morevant {

namespace {

using cells::b;

// One digit down: false while it stays at 0 or above.
bool borrow(uint32_t cell, uint8_t reload) {
    const uint8_t v = static_cast<uint8_t>(b(cell) - 1);
    b(cell) = v;
    if ((v & 0x80) == 0) return false;
    // A reload of 0xFF leaves the digit at 0xFF.
    if (reload != 0xFF) b(cell) = reload;
    return true;
}

}  // namespace

void xr_stage_clock_tick() {
    if (b(kClockHalted) != 0 || (b(kClockMinutes) & 0x80) != 0) return;
    if (!borrow(kClockFrames, 0xFF)) return;
    ++b(kClockSecondsCounted);
    b(kClockFrames) = 63;
    if (!borrow(kClockSeconds, 9)) return;
    if (!borrow(kClockTens, 5)) return;
    if (!borrow(kClockMinutes, 0xFF)) return;
    // The borrows have just reloaded these with 5, 9 and 63; minutes stays 0xFF, which stops later
    // ticks.
    b(kClockTens) = 0;
    b(kClockSeconds) = 0;
    b(kClockFrames) = 0;
}

void xr_countdown_14c8() {
    const uint8_t v = b(kCountdown);
    if (v == 0) return;
    b(kCountdown) = static_cast<uint8_t>(v - 1);
    if (v == 1) b(kCountdownCleared) = 0;
}

void xr_system_task_free() { b(0x004E + *reg_x.w) = 0; }

}  // namespace morevant
