// The display-command ring and its drain.
#include "games/fennimor/program/command_ring.h"

#include "games/fennimor/program/program_ram.h"
#include "games/fennimor/program/z80_machine.h"

namespace fennimor {

uint32_t command_ring_overflows = 0;

namespace {

// The next entry, the low byte wrapping inside the ring's 64 bytes.
uint16_t ring_next(uint16_t entry) {
    // The low byte is masked to 0..0x3F, so 0x3E is followed by 0x00; this holds only for a ring
    // whose start address has a low byte of 0.
    return static_cast<uint16_t>((entry & 0xFF00) | ((entry + 2) & 0x3F));
}

}  // namespace

void z80_command_ring_reset() {
    Z80Memory.write16(kRingReadPointer, kCommandRing);
    Z80Memory.write16(kRingWritePointer, kCommandRing);
    // Every byte must read as empty, because the code byte, not the pointers, tells whether an
    // entry is in use.
    for (int i = 0; i < 2 * kCommandRingEntries; ++i) Z80Memory[static_cast<uint16_t>(kCommandRing + i)] = kCommandRingEmpty;
    command_ring_overflows = 0;
}

void z80_queue_command(uint8_t code, uint8_t argument) {
    Z80Regs.D = code;
    Z80Regs.E = argument;
    const uint16_t entry = Z80Memory.read16(kRingWritePointer);
    // An occupied entry at the write pointer means a full ring: the new command is dropped and
    // counted, and the waiting ones stay intact.
    if (Z80Memory[entry] != kCommandRingEmpty) {
        ++command_ring_overflows;
        return;
    }
    Z80Memory[entry] = code;
    Z80Memory[static_cast<uint16_t>(entry + 1)] = argument;
    Z80Memory.write16(kRingWritePointer, ring_next(entry));
}

void z80_command_drain() {
    for (;;) {
        const uint16_t entry = Z80Memory.read16(kRingReadPointer);
        const uint8_t code = Z80Memory[entry];
        if (code == kCommandRingEmpty) return;
        const uint8_t argument = Z80Memory[static_cast<uint16_t>(entry + 1)];
        // The entry is freed and the read pointer moved on before the command runs, so a command
        // that queues another finds the ring consistent, and this loop reaches the new one as
        // well.
        Z80Memory[entry] = kCommandRingEmpty;
        Z80Memory[static_cast<uint16_t>(entry + 1)] = kCommandRingEmpty;
        Z80Memory.write16(kRingReadPointer, ring_next(entry));
        Z80Memory[kCommandArg] = argument;
        Z80Memory[kCommandCode] = code;
        Z80Regs.D = code;
        Z80Regs.E = argument;
        z80_run_command(code, argument);
    }
}

}  // namespace fennimor
