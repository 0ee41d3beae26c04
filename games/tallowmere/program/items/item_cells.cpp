// The pickups' shared helpers (item_cells.h).
#include "games/tallowmere/program/items/item_cells.h"

#include "games/tallowmere/program/services/object_services.h"

namespace tallowmere::items {

// Load an object's position words into the low halves of D0-D2 for the register-based services;
// the probe takes X and Z only, with A0 switched to the object meanwhile.
void probe_here(uint32_t o) {
    m68k_set_low_w(M68kRegs.D0, obj_w(o, obj::x_pixel));
    m68k_set_low_w(M68kRegs.D1, obj_w(o, obj::z_pixel));
    on(o, stage_map_probe);
}

void position_to_d0_d2(uint32_t o) {
    m68k_set_low_w(M68kRegs.D0, obj_w(o, obj::x_pixel));
    m68k_set_low_w(M68kRegs.D1, obj_w(o, obj::y_pixel));
    m68k_set_low_w(M68kRegs.D2, obj_w(o, obj::z_pixel));
}

}  // namespace tallowmere::items
