// The display-command ring: 32 entries of (code, argument) at 0xED00, an entry
// with the code 0xFF being empty, a write pointer at 0xEDA0 and a read pointer
// at 0xEDA2 whose low bytes wrap from 0x40 to 0x00, so the ring stays inside
// 0xED00-0xED3F. Routines queue commands with `z80_queue_command`; the frame
// loop runs them all with `z80_command_drain` once a frame.
#pragma once
#include <cstdint>

namespace fennimor {

// RST 0x38: queue command `code` with `argument` (D and E hold them after the
// call, as on the board). When the entry at the write pointer is still
// pending, all 32 are: the new command is dropped and counted, and the pending
// ones keep their order (the board overwrote the oldest, and the reader then
// ran the newest first).
void z80_queue_command(uint8_t code, uint8_t argument);

// Z80 0x032B run until the ring is empty: each entry is freed, its code and
// argument go to `command_code`/`command_arg`, and the command runs; commands
// queued by a running command run in the same drain.
void z80_command_drain();

// Both pointers at 0xED00 and every entry empty (part of the reset).
void z80_command_ring_reset();

// Commands dropped because the ring was full, since the last reset.
extern uint32_t command_ring_overflows;

// Runs display command `code` (0-22) with `argument`; other codes run nothing.
void z80_run_command(uint8_t code, uint8_t argument);

}  // namespace fennimor
