// The game's reset and start: run_game, the one door by which the port's main
// enters the program (program_entries.h), and the reset routine, which brings
// the machine into the state the game expects after power-on and hands
// control to the system-task scheduler.
#pragma once
#include <cstdint>

namespace morevant {

// The initial 65816 stack pointer of system task i (0-6): $0125 + $30 i.
constexpr uint16_t task_stack_top(int i) { return static_cast<uint16_t>(0x0125 + 0x30 * i); }
constexpr uint16_t kResetStack = 0x0275;

// The PPU images $2100 + first to $2100 + first + count (count + 1 bytes) = 0.
void xr_clear_ppu_images(uint32_t first, uint32_t count);

// The runs of the program begun since the module started (calls of the reset
// routine), for the tests' players.
int32_t game_runs();
void game_runs_clear();

}  // namespace morevant
