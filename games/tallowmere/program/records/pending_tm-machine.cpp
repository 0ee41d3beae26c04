#include "games/tallowmere/program/records/pending_tm-machine.h"

#include "games/tallowmere/program/machine/m68k_machine.h"

namespace tallowmere {

// Stand-in: the list is always full.
void obj_alloc_f() { M68kRegs.C = -1; }

}  // namespace tallowmere
