// The pair of list-A type-80 objects a parent brings to its side: index 1,
// then 0, each from list A's upper half or else its lower half.
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/program/objects/game_object.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/services/object_services.h"

namespace tallowmere {

void spawn_a_type80_pair() {
    const uint32_t caller = M68kRegs.A0;
    for (int index = 1; index >= 0; --index) {
        obj_alloc_a_high();
        if (!m68k_cc()) obj_alloc_a_low();
        M68kRegs.A0 = caller;
        // Both halves full: the rest of the pair stays missing.
        if (!m68k_cc()) break;
        const uint32_t o = M68kRegs.A1;
        obj_set_b(o, obj::active, 1);
        obj_set_w(o, obj::type, 80);
        obj_set_b(o, 54, static_cast<uint8_t>(index));
        obj_set_l(o, 88, caller);
    }
    M68kRegs.D6 = -1;
    M68kRegs.A0 = caller;
}

}  // namespace tallowmere
