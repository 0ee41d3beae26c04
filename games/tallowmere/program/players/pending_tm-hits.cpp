// Least stand-ins of the map collision and placement routines (pending_tm-hits.h):
// nothing is clamped, no map cell is touched, the free spot is the search's
// fallback, the flicker bit is cleared.
#include "games/tallowmere/program/players/pending_tm-hits.h"

#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/objects/game_object.h"

namespace tallowmere {

void obj_keep_in_window() {
    M68kRegs.D0 = 0;
    m68k_flags_logic_l(0);
}

void obj_map_collide() {
    obj_set_b(M68kRegs.A0, obj::map_attr, 0);
    M68kRegs.D2 = 0;
}

void obj_place_free() {
    const uint32_t o = M68kRegs.A0;
    obj_set_w(o, obj::x_pixel, a5_rw(kCameraX) + 192u);
    obj_set_w(o, obj::z_pixel, a5_rw(kCameraY) + 80u);
}

void obj_flash_update() {
    const uint32_t o = M68kRegs.A0;
    obj_set_b(o, 95, 0);
    obj_set_b(o, obj::draw_flags, obj_b(o, obj::draw_flags) & 2);
}

}  // namespace tallowmere
