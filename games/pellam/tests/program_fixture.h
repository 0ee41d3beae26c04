// The translated program from a clean start: every cell zero as at load,
// then the reset routine, as the port does once per module start.
#pragma once
#include <cstring>

#include "games/pellam/program/machine.h"

namespace pellam_test {

inline void machine_from_load() {
    pellam::cpu = pellam::Cpu8Regs{};
    pellam::mem = pellam::Emu8Memory{};
    pellam::port = pellam::PortCells{};
}

inline void machine_after_reset() {
    machine_from_load();
    pellam::tr_reset();
}

// Reads the command-queue entry `i` as (command << 8 | argument).
inline unsigned queue_entry(int i) { return pellam::be16(pellam::mem.command_queue + 2 * i); }

}  // namespace pellam_test
