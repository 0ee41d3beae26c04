// The least forms of the spawners the foot enemies call (pending_tm38-enemy.h).
#include "games/tallowmere/program/enemies/pending_tm38-enemy.h"

#include "games/tallowmere/program/flow/later_seam.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/objects/game_object.h"
#include "games/tallowmere/program/objects/pools.h"

namespace tallowmere {

// Takes a list-F slot and fills in only the active byte, type, position words and parameter byte,
// handing A0 back as it came.
void spawn_f_type20() {
    seam_note("spawn_f_type20");
    const uint32_t a0 = M68kRegs.A0;
    // The position is copied before the allocation, so the allocator may change D0-D2; D3 is read
    // afterwards and must come through it.
    const int32_t d0 = M68kRegs.D0, d1 = M68kRegs.D1, d2 = M68kRegs.D2;
    obj_alloc_f();
    if (m68k_cc()) {
        const uint32_t o = M68kRegs.A1;
        obj_set_b(o, obj::active, 1);
        obj_set_w(o, obj::type, 20);
        obj_set_w(o, obj::x_pixel, m68k_low_w(d0));
        obj_set_w(o, obj::y_pixel, m68k_low_w(d1));
        obj_set_w(o, obj::z_pixel, m68k_low_w(d2));
        obj_set_b(o, 54, m68k_low_b(M68kRegs.D3));
    }
    M68kRegs.A0 = a0;
}

}  // namespace tallowmere
