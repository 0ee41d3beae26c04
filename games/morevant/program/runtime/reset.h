// The game's reset and start: run_game (run_game.cpp), the one door by which
// the port's main enters the program (program_entries.h), and the reset
// routine, which brings the machine into the state the game expects after
// power-on and hands control to the system-task scheduler.
#pragma once
#include <cstdint>

namespace morevant {

// The initial 65816 stack pointer of system task i (0-6): $0125 + $30 i.
constexpr uint16_t task_stack_top(int i) { return static_cast<uint16_t>(0x0125 + 0x30 * i); }
constexpr uint16_t kResetStack = 0x0275;
// The work-RAM word $02F3 that the run clears and the reset routine keeps.
constexpr uint32_t kResetKeptWord = 0x02F3;

// The PPU images $2100 + first to $2100 + first + count (count + 1 bytes) = 0.
void xr_clear_ppu_images(uint32_t first, uint32_t count);

}  // namespace morevant
