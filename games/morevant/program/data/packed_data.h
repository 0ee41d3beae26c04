// Packed data: groups of a control byte c and a fill byte f, then for each of
// 8 output bytes (c's bit 7 first) the next stream byte when the bit is 1, f
// when it is 0. A block of n bytes is (n + 7) / 8 whole groups, written into
// work RAM bank $7F from a destination offset X (16-bit, wrapping in the
// bank). The stream is read through the long pointer at $7E:0046 (address
// word 0, bank byte $0048) plus the 16-bit index Y; Y passing 0xFFFF raises
// the bank byte (a byte: it wraps at 0xFF), and a place past the emulated
// block reads 0.
//
// Three front ends share the decoder: an entry of the unpack table
// (transfer_tables.h) by table offset or number (with the second round's
// remaps for stages 8 and 9, and the built-in tile block over $7F:0000-$1FFF
// after entry 0), the current stage's list of blocks, and the system task
// that unpacks one entry from offset 336 on. An offset whose entry lies past
// the table unpacks nothing; so does a stage past 9.
#pragma once
#include <cstdint>

namespace morevant {

// Stream cells (work RAM $7E, D = 0 while a block is decoded).
constexpr uint32_t kStreamAddress = 0x0046;  // word: 0
constexpr uint32_t kStreamBank = 0x0048;     // byte (the byte after it takes the length's low byte)
constexpr uint32_t kGroupsLeft = 0x004A;     // word
constexpr uint32_t kGameMode = 0x0278;
constexpr uint32_t kStageNumber = 0x028D;
constexpr uint32_t kFurtherBlock = 0x00E5;   // byte offset from entry 48 on
constexpr uint32_t kFurtherBlockFirst = 336;

// The port's host cell set by the stage-block task (cleared by the port's
// reset before each run of the game).
extern uint32_t port_unpack_started;

// Y = entry number (X passed through): scratch $20 = Y, then xr_unpack_entry
// with offset 7 Y.
void xr_unpack_entry_by_index();
// Y = table offset: D and the status kept (the saved-status byte), the entry
// unpacked, offset 0 followed by the built-in tile block.
void xr_unpack_entry();
// Y = table offset: the remaps, D = 0, the stream cells, xr_unpack_start.
void xr_unpack_entry_setup();
// A = source address, X = destination: A's low byte = $004A OR $004B (N and
// Z from it), X = destination, Y = source.
void xr_unpack_start();
// X = destination, Y = source index: one group; X += 8, $004A -= 1.
void xr_unpack_group();
// The stage's ($028D) block list, block after block; D = 0.
void xr_unpack_stage_list();
// System task 92: port_unpack_started = 1, the entry at offset 336 + $00E5
// unpacked, the task ended.
void xr_task_unpack_stage_block();

}  // namespace morevant
