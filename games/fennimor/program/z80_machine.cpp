// The two globals of the translated program: the register file and the 64 KB
// memory image, zero at module start.
#include "games/fennimor/program/z80_machine.h"

namespace fennimor {

Z80RegisterFile Z80Regs;
Z80MemoryImage Z80Memory;

}  // namespace fennimor
