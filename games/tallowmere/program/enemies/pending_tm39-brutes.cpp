// Least stand-ins for the spawners of other parts (pending_tm39-brutes.h).
#include "games/tallowmere/program/enemies/pending_tm39-brutes.h"

#include "games/tallowmere/program/flow/later_seam.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/objects/pools.h"

namespace tallowmere {

// Tries list D's lower half, then its upper half, and fills the slot that A1 names.
void spawn_d_type20() {
    seam_note("spawn_d_type20");
    const uint32_t a0 = M68kRegs.A0;
    obj_alloc_d_low();
    if (!m68k_cc()) obj_alloc_d_high();
    // A0 is put back before the exit test, so the caller keeps it even when both halves are full.
    M68kRegs.A0 = a0;
    if (!m68k_cc()) return;
    obj_set_b(M68kRegs.A1, obj::active, 1);
    obj_set_w(M68kRegs.A1, obj::type, 20);
    obj_set_b(M68kRegs.A1, 54, m68k_low_w(M68kRegs.D3) & 0xFF);
    obj_set_w(M68kRegs.A1, 100, 120);
}

}  // namespace tallowmere
