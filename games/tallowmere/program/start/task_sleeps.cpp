/*
 * Puts a fixed frame count where task_sleep takes it, in D0's low byte, so whatever the caller
 * held in that byte is lost.
 */
#include "games/tallowmere/program/start/task_sleeps.h"

#include <cstdint>

#include "games/tallowmere/program/kernel/task_kernel.h"

namespace tallowmere {
namespace {

void sleep_for(uint8_t frames) {
    m68k_set_low_b(M68kRegs.D0, frames);
    task_sleep();
}

}  // namespace

void task_sleep_1() { sleep_for(1); }
void task_sleep_2() { sleep_for(2); }
void task_sleep_6() { sleep_for(6); }
void task_sleep_30() { sleep_for(30); }
void task_sleep_60() { sleep_for(60); }

}  // namespace tallowmere
