// Least forms of the list-E spawners the attacks call
// (pending_tm38-players.h).
#include "games/tallowmere/program/attacks/pending_tm38-players.h"

#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/objects/pools.h"

namespace tallowmere {

namespace {
// Fills a list-E slot from D0 to D3 for the four spawners below. Carry clear after the allocation
// means A1 holds a slot; otherwise nothing is written. Only the low byte of D3 is kept, and A1 is
// restored on both paths for the caller.
void spawn_e(uint16_t type) {
    const uint32_t a1 = M68kRegs.A1;
    obj_alloc_e();
    if (m68k_cc()) {
        const uint32_t o = M68kRegs.A1;
        obj_set_b(o, obj::active, 1);
        obj_set_w(o, obj::type, type);
        obj_set_w(o, obj::x_pixel, m68k_low_w(M68kRegs.D0));
        obj_set_w(o, obj::y_pixel, m68k_low_w(M68kRegs.D1));
        obj_set_w(o, obj::z_pixel, m68k_low_w(M68kRegs.D2));
        obj_set_b(o, 54, m68k_low_b(M68kRegs.D3));
    }
    M68kRegs.A1 = a1;
}
}  // namespace

void spawn_e_type16() { spawn_e(16); }
void spawn_e_type20() { spawn_e(20); }
void spawn_e_type32() { spawn_e(32); }
void spawn_e_type36() { spawn_e(36); }

}  // namespace tallowmere
