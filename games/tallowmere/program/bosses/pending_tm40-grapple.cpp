// Least stand-ins of the routines pending_tm40-grapple.h declares.
#include "games/tallowmere/program/bosses/pending_tm40-grapple.h"

#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/program/objects/game_object.h"
#include "games/tallowmere/program/objects/pools.h"

namespace tallowmere {

// A list-F slot made active with type word 28 at the position; the type's
// handler is the list's stand-in until it is built.
void spawn_f_type28() {
    const uint32_t a0 = M68kRegs.A0;
    obj_alloc_f();
    M68kRegs.A0 = a0;
    if (m68k_cs()) return;
    const uint32_t s = M68kRegs.A1;
    obj_set_b(s, obj::active, 1);
    obj_set_w(s, obj::type, 28);
    obj_set_w(s, obj::x_pixel, static_cast<uint16_t>(M68kRegs.D0));
    obj_set_w(s, obj::y_pixel, static_cast<uint16_t>(M68kRegs.D1));
    obj_set_w(s, obj::z_pixel, static_cast<uint16_t>(M68kRegs.D2));
}

// Nothing shown yet.
void player_class_text() {}

}  // namespace tallowmere
