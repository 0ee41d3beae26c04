// The machine a MOREVANT fuzz input runs on: attached afresh, work RAM bank
// 7E cleared and bank 7F filled with a pattern, so that a routine's stray
// read or write there shows against known bytes.
#pragma once
#include <cstdint>
#include <cstring>

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/program/runtime/cells.h"

namespace morevant::fuzz {

inline void fresh_machine() {
    machine_state_attach(true);
    std::memset(cells::bank7e(), 0, kWramBankBytes);
    for (uint32_t i = 0; i < kWramBankBytes; ++i) *wram7f(i) = static_cast<uint8_t>(i * 7);
}

}  // namespace morevant::fuzz
