// Least stand-ins for the spawners of other parts (pending_tm38-pickups.h).
#include "games/tallowmere/program/items/pending_tm38-pickups.h"

#include "games/tallowmere/program/flow/later_seam.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/pools.h"

namespace tallowmere {

// Both limits are tested before a slot is sought, and the present byte and the count change only
// once one is found, so a full list does not use up one of the eight thieves.
void spawn_a_type72() {
    seam_note("spawn_a_type72");
    if (a5_b(kThiefPresent) != 0 || a5_b(kThiefCount) > 7) return;
    obj_alloc_a_low();
    if (!m68k_cc()) obj_alloc_a_high();
    if (!m68k_cc()) return;
    obj_set_b(M68kRegs.A1, obj::active, 1);
    obj_set_w(M68kRegs.A1, obj::type, 72);
    a5_wb(kThiefPresent, 1);
    a5_wb(kThiefCount, a5_b(kThiefCount) + 1u);
}

}  // namespace tallowmere
