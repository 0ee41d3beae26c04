// The machine's globals and its address checks.
#include "games/tallowmere/program/machine/m68k_machine.h"

#include "console/kernel/memory.h"

namespace tallowmere {

// Defines the zero-initialised machine state and checks that host pointers and ranges suit the
// 32-bit addresses the program keeps.
M68kRegisterFile M68kRegs;
alignas(16) uint8_t M68kWorkRam[kM68kImageBytes];
M68kIoBlock M68kIo;

uint32_t m68k_address(const void* p) {
    const uintptr_t a = reinterpret_cast<uintptr_t>(p);
    if (p != nullptr && !console::is_console_address(a))
        console::fatal("tallowmere: host address %p is not a console address", p);
    return static_cast<uint32_t>(a);
}

bool image_contains(uint32_t address, uint32_t length) {
    const uint32_t base = image_address(0);
    if (address < base) return false;
    const uint32_t offset = address - base;
    // Testing the offset first keeps the subtraction from wrapping; an empty range at the image's
    // very end still passes.
    return offset <= kM68kImageBytes && length <= kM68kImageBytes - offset;
}

}  // namespace tallowmere
